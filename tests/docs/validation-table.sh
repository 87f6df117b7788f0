#!/usr/bin/env bash
# The fine column of the validation table of fullwave.md reads the stored
# fine curve of the slotted box at its centre: the first resonance (the
# lowest SE from 550 to 700 MHz), the second minimum (700 to 900 MHz) and
# the SE peak above 1 GHz, each as its 1 MHz sample.
#   validation-table.sh FULLWAVE_PAGE STORED_CURVE
set -euo pipefail
page=$1
curve=$2

figures=$(awk -F, '
    /^#/ { next }
    !header { for (i = 2; i <= NF; ++i) if ($i == "se_db@0.15") column = i; header = 1; next }
    $column == "" || $column == "nan" { next }
    { f = $1 / 1e6; se = $column }
    f >= 550 && f <= 700 && (first == "" || se < first) { first = se; firstAt = f }
    f > 700 && f <= 900 && (second == "" || se < second) { second = se; secondAt = f }
    f > 1000 && (peak == "" || se > peak) { peak = se; peakAt = f }
    END {
        if (!column) { print "no column se_db@0.15" > "/dev/stderr"; exit 1 }
        printf "first resonance|%.1f MHz|%.2f dB\n", firstAt, first
        printf "second minimum|%.1f MHz|%.2f dB\n", secondAt, second
        printf "SE peak above 1 GHz|%.1f dB|at %.0f MHz\n", peak, peakAt
    }' "$curve")

status=0
while IFS='|' read -r row one two; do
    # The table's row, its fine-check cell (the third), with ASCII minus signs.
    cell=$(awk '/^## / { inside = $0 == "## Validation" } inside' "$page" | grep -F "| $row |" |
        head -1 | awk -F'|' '{ print $4 }' | sed 's/−/-/g')
    if [[ $cell != *"$one"* || $cell != *"$two"* ]]; then
        echo "FAIL: $row: the table's fine column says \"${cell# }\", the stored curve $one, $two" >&2
        status=1
    else
        echo "$row: $one, $two"
    fi
done <<< "$figures"
exit $status
