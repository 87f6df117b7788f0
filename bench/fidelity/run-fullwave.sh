#!/usr/bin/env bash
# Recomputes the full-wave SE curves of the fidelity enclosures with
# calyxon-cli and stores them, small, in bench/fidelity/curves/: one CSV per
# enclosure and preset, NAME-PRESET.csv (a run replaces its preset's curve
# and keeps the other preset's), holding the full-wave SE at every
# observation point of the enclosure's sweep, with a header naming the
# solver's version, the preset, the model, the cells, the time steps run and
# the date.
#
#   bench/fidelity/run-fullwave.sh [BUILD_DIR] [coarse|fine] [symmetric|whole] [ENCLOSURE...]
#
# ENCLOSURE is a name from bench/fidelity/enclosures/ without ".json"; all of
# them when none is given.  The runs go one after the other at low priority
# (the solver uses both cores of a shared machine); each takes minutes with
# the coarse preset.  The solver's results are cached in $FIDELITY_CACHE
# (default: a temporary folder, removed at the end, so every curve is a fresh
# run); keep it to draw the method pages' plots (plot-methods.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
preset=${2:-coarse}
model=${3:-symmetric}
shift $(($# < 3 ? $# : 3))
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for f in "$here"/enclosures/*.json; do names+=("$(basename "$f" .json)"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="${FIDELITY_CACHE:-$work/cache}"
version=$(dpkg-query -W -f '${Version}' openems 2>/dev/null || echo unknown)
mkdir -p "$here/curves"
for name in "${names[@]}"; do
    start=$(date +%s)
    nice -n 10 "$build/bin/calyxon-cli" --params "$here/enclosures/$name.json" \
        --fullwave "$preset" --fullwave-model "$model" --fullwave-record full \
        --csv "$work/$name.csv" \
        --language en >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; exit 1; }
    # The header keeps the run's line: it must be the English one.
    if grep -q "no translation catalogue" "$work/$name.log"; then
        cat "$work/$name.log"
        exit 1
    fi
    seconds=$(($(date +%s) - start))
    python3 "$here/store_curve.py" --csv "$work/$name.csv" --log "$work/$name.log" \
        --enclosure "$name" --preset "$preset" --model "$model" --openems "$version" \
        --seconds "$seconds" --out "$here/curves/$name-$preset.csv"
    echo "$name $preset $model: ${seconds} s"
done
