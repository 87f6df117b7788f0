#!/usr/bin/env bash
# The benchmark box simulated whole and cut along its mirror planes (a
# quarter: a magnetic wall at x = a/2, an electric one at y = b/2), one
# after the other, and the two full-wave curves compared: the solver's
# times, the largest difference over 200-1200 MHz and the shift of the two
# minima.
#
#   bench/fullwave/symmetry-benchmark.sh [BUILD_DIR] [OUT_DIR] [coarse|fine]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
out=${2:-$PWD/fullwave-symmetry}
preset=${3:-coarse}
for model in whole symmetric; do
    "$here/validate-benchmark.sh" "$build" "$out/$preset-$model" "$preset" "$model"
done
python3 "$here/compare-models.py" "$out/$preset-whole" "$out/$preset-symmetric" |
    tee "$out/$preset-comparison.txt"
