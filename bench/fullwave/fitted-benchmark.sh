#!/usr/bin/env bash
# The benchmark box (the quarter model unless told) run to the end of its
# record and then with its ring-down fitted (the solver stopped once two
# checkpoints' fits agree), one after the other, and the two curves
# compared: the solver's times, the mean and largest difference over
# 200-1200 MHz and the shift of the two minima.
#
#   bench/fullwave/fitted-benchmark.sh [BUILD_DIR] [OUT_DIR] [coarse|fine] [symmetric|whole]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
out=${2:-$PWD/fullwave-fitted}
preset=${3:-coarse}
model=${4:-symmetric}
for record in full fitted; do
    "$here/validate-benchmark.sh" "$build" "$out/$preset-$record" "$preset" "$model" "$record"
done
python3 "$here/compare-models.py" "$out/$preset-full" "$out/$preset-fitted" full fitted |
    tee "$out/$preset-comparison.txt"
