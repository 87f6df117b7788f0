#!/usr/bin/env bash
# Sets up, builds and packs the program as a Debian package in ./build:
# build/calyxon_<version>_<arch>.deb, installable with
#   apt install ./build/calyxon_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-packages.sh"
"$here/build.sh"
cd "$here/../build"
cpack -G DEB
ls -l "$PWD"/calyxon_*.deb
