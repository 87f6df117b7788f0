#!/usr/bin/env bash
# Runs fidelity enclosures with a fitted record (the solver stopped once two
# checkpoints' fits agree), one after the other at low priority, and
# compares each with its stored whole-record curve of the same preset:
# mean and largest difference per observation point, first minima, and the
# time steps used against the stored run's.  The stored curves are not
# touched.
#
#   bench/fidelity/fitted-vs-stored.sh [BUILD_DIR] [coarse|fine] [NAME...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
preset=${2:-fine}
shift $(($# < 2 ? $# : 2))
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for f in "$here"/enclosures/*.json; do names+=("$(basename "$f" .json)"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
for name in "${names[@]}"; do
    start=$(date +%s)
    nice -n 10 "$build/bin/calyxon-cli" --params "$here/enclosures/$name.json" \
        --fullwave "$preset" --fullwave-record fitted --csv "$work/$name.csv" \
        --language en >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; exit 1; }
    echo "$name $preset: $(grep -o 'the solver took.*' "$work/$name.log"), wall-clock $(($(date +%s) - start)) s"
    python3 "$here/compare-fitted.py" "$here/curves/$name-$preset.csv" "$work/$name.csv"
done
