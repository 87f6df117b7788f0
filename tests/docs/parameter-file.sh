#!/usr/bin/env bash
# The example parameter file of the file-format page is, byte for byte, what
# `calyxon-cli --save-params` writes for the default parameters.
#   parameter-file.sh FILE_FORMATS_PAGE CALYXON_CLI
set -euo pipefail
page=$1
cli=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The first JSON block after the heading of the parameter file.
awk '/^## Parameter file/ { section = 1 } section && /^```json$/ { inside = 1; next }
     inside && /^```$/ { exit } inside' "$page" > "$scratch/example.json"
[[ -s $scratch/example.json ]] || { echo "FAIL: no JSON example under \"## Parameter file\"" >&2; exit 1; }
"$cli" --quiet --save-params "$scratch/saved.json"
if ! cmp -s "$scratch/example.json" "$scratch/saved.json"; then
    echo "FAIL: the example differs from what --save-params writes (< page, > program):" >&2
    diff "$scratch/example.json" "$scratch/saved.json" >&2 || true
    exit 1
fi
echo "the example is the $(wc -l < "$scratch/saved.json")-line file --save-params writes"
