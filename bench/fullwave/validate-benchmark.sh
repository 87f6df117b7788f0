#!/usr/bin/env bash
# Full-wave validation on the published benchmark: a 300 x 120 x 300 mm PEC
# box (a x b x d) with a 200 x 30 mm slot centred in the front wall, plane
# wave at normal incidence with E across the slot, field at the box centre.
# Two independent FDTD solvers put the first resonance at 625 MHz, about
# -18.5 dB, and a second minimum near 800 MHz, about -13 dB.
#
# Runs the coarse (or given) preset through calyxon-cli next to the Robinson
# formula and prints the first resonance, the second minimum, the mean
# difference to the formula over 500-1000 MHz and the times; leaves the CSV
# and the plot in the output folder.  The coarse preset's plot, with English
# axis titles and legend, is docs/images/fullwave-benchmark.png.
#
#   bench/fullwave/validate-benchmark.sh [BUILD_DIR] [OUT_DIR] [coarse|fine] [symmetric|whole]
#       [fitted|full]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
out=${2:-$PWD/fullwave-benchmark}
preset=${3:-coarse}
model=${4:-symmetric}
record=${5:-fitted}
mkdir -p "$out"
# The solver is started at low priority by the program itself; the sweep
# and the post-processing are quick.
export XDG_CACHE_HOME="$out/cache"
start=$(date +%s)
"$build/bin/calyxon-cli" --method 0 \
    --set aVal=0.3 --set bVal=0.12 --set dVal=0.3 \
    --set lVal=0.2 --set wVal=0.03 --set tVal=0.0015 \
    --set pVal=0.15 --set pstepVal=1 \
    --set fMinVal=200e6 --set fMaxVal=1.2e9 --set nPointsVal=1000 \
    --fullwave "$preset" --fullwave-model "$model" --fullwave-record "$record" --csv "$out/benchmark.csv" --plot "$out/benchmark.png" \
    --language en --plot-size 900x560 | tee "$out/run.txt"
end=$(date +%s)
echo "wall-clock time: $((end - start)) s" | tee -a "$out/run.txt"
python3 "$here/benchmark_figures.py" "$out/benchmark.csv" | tee "$out/figures.txt"
