#!/usr/bin/env bash
# Sets up, builds and starts the program: the window where there is a
# display, the command line otherwise (its arguments are passed on).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-packages.sh"
"$here/build.sh"
bin="$here/../build/bin"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$bin/calyxon" "$@"
fi
exec "$bin/calyxon-cli" "$@"
