#!/usr/bin/env bash
# The exit-code table of the command-line page lists the statuses that
# `calyxon-cli --help` lists, no more and no fewer.
#   exit-codes.sh COMMAND_LINE_PAGE CALYXON_CLI
set -euo pipefail
page=$1
cli=$2

# First cells of the table's rows under "## Exit codes", as "0", "129, 130, 143".
documented=$(awk '/^## / { section = ($0 == "## Exit codes") } section && /^\| [0-9]/' "$page" |
    cut -d'|' -f2 | sed 's/^ *//; s/ *$//')
listed=$("$cli" --help | awk '/^Exit statuses:/ { section = 1; next } section && /^  [0-9]/' |
    sed -E 's/^  ([0-9]+(, [0-9]+)*)  .*/\1/')
[[ -n $documented ]] || { echo "FAIL: no exit-code table under \"## Exit codes\"" >&2; exit 1; }
if [[ "$documented" != "$listed" ]]; then
    echo "FAIL: the page's exit codes differ from --help's (< page, > program):" >&2
    diff <(echo "$documented") <(echo "$listed") >&2 || true
    exit 1
fi
echo "the page lists the $(wc -l <<< "$listed") exit statuses of --help"
