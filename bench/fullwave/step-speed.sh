#!/usr/bin/env bash
# The solver's time a step for the benchmark box, whole and cut along its
# mirror planes, without running the whole record: each model's job folder
# is written by calyxon-cli --fullwave-job, its step count cut to STEPS, and
# run by hand at low priority, one after the other.  The speed of a run does
# not change along its record, so the record's time is the time a step
# times its steps; for the fine preset, whose whole-box record takes over an
# hour, this is how the two models are compared.
#
#   bench/fullwave/step-speed.sh [BUILD_DIR] [coarse|fine] [STEPS] [THREADS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
preset=${2:-fine}
steps=${3:-3000}
threads=${4:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A seconds_a_step
for model in whole symmetric; do
    "$build/bin/calyxon-cli" --method 0 --quiet \
        --set aVal=0.3 --set bVal=0.12 --set dVal=0.3 \
        --set lVal=0.2 --set wVal=0.03 --set tVal=0.0015 --set pVal=0.15 \
        --set fMinVal=200e6 --set fMaxVal=1.2e9 --set nPointsVal=1000 \
        --fullwave "$preset" --fullwave-model "$model" --fullwave-job "$work/$model"
    record=$(grep -o 'NumberOfTimesteps="[0-9]*"' "$work/$model/simulation.xml" | tr -dc 0-9)
    sed -i "s/NumberOfTimesteps=\"[0-9]*\"/NumberOfTimesteps=\"$steps\"/" \
        "$work/$model/simulation.xml"
    (cd "$work/$model" && nice -n 10 openEMS simulation.xml --engine=multithreaded \
        --numThreads="$threads" --disable-dumps > openems.log 2>&1)
    summary=$(grep -o 'Time for [0-9]* iterations with [0-9.]* cells : [0-9.e+-]* sec' \
        "$work/$model/openems.log")
    read -r ran cells taken <<< "$(echo "$summary" | awk '{ print $3, $6, $9 }')"
    seconds_a_step[$model]=$(awk -v t="$taken" -v n="$ran" 'BEGIN { print t / n }')
    awk -v m="$model" -v p="$preset" -v c="$cells" -v n="$ran" -v t="$taken" -v r="$record" \
        'BEGIN { printf "%s %s: %d cells, %.2f ms a step over %d steps; the record of %d steps: %.0f s\n",
                 p, m, c, 1000 * t / n, n, r, r * t / n }'
done
awk -v w="${seconds_a_step[whole]}" -v s="${seconds_a_step[symmetric]}" \
    'BEGIN { printf "speed-up of a step: %.2fx\n", w / s }'
