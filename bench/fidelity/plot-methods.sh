#!/usr/bin/env bash
# Draws each method's SE beside the full-wave curve of its benchmark
# enclosure, at the box centre, for the method pages (docs/images/
# fidelity-METHOD.png), with the preset and model of the stored curve of
# PRESET (default coarse, the curves the methods' bias table is of).  The
# full-wave results come from the cache that run-fullwave.sh kept
# (FIDELITY_CACHE=DIR bench/fidelity/run-fullwave.sh); without them
# calyxon-cli would run the solver again.
#
#   bench/fidelity/plot-methods.sh CACHE_DIR [BUILD_DIR] [PRESET]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export XDG_CACHE_HOME=$1
build=${2:-$here/../../build}
stored=${3:-coarse}
plot() { # METHOD ENCLOSURE
    local made preset model
    made=$(grep -o 'preset [a-z]*, model [a-z]*' "$here/curves/$2-$stored.csv")
    preset=$(echo "$made" | sed 's/preset \([a-z]*\),.*/\1/')
    model=$(echo "$made" | sed 's/.*model //')
    "$build/bin/calyxon-cli" --quiet --params "$here/enclosures/$2.json" --method "$1" \
        --fullwave "$preset" --fullwave-model "$model" --at 0.15 --language en \
        --plot-size 800x450 --plot "$here/../../docs/images/fidelity-$1.png" 2>/dev/null
}
for method in robinson shi poad vessik nie-waveguide; do plot "$method" slotted-box; done
for method in ren dehkhoda nie-array; do plot "$method" array-large-holes; done
