#!/usr/bin/env bash
# The bash completion of calyxon-cli offers exactly the names the program
# accepts: its methods, the parameters of its parameter table and its options.
#   completion.sh COMPLETION_SCRIPT CALYXON_CLI
set -euo pipefail
completion=$1
cli=$2
# shellcheck source=/dev/null
source "$completion"

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# The completions offered for the command line "$@", the last word being
# the one under completion, one per line, sorted.
complete_words()
{
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _calyxon_cli
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort
    return 0
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Methods: ten names, each one runs a (tiny) run; a name that is not
# offered is refused, so the check can tell the difference.
methods=$(complete_words --method "")
[[ $(wc -l <<< "$methods") -eq 10 ]] || fail "expected 10 methods, got: $methods"
for method in $methods; do
    "$cli" --quiet --method "$method" --set pstepVal=1 --set nPointsVal=2 ||
        fail "the offered method $method is refused"
done
if "$cli" --quiet --method no-such-method 2> /dev/null; then
    fail "an unknown method is accepted, so accepting the offered ones proves nothing"
fi
[[ $(complete_words --method nie) == $'nie-array\nnie-waveguide' ]] ||
    fail "--method nie completes to: $(complete_words --method nie)"

# Parameters: the same names as the program's own parameter file lists.
"$cli" --quiet --set pstepVal=1 --set nPointsVal=1 --save-params "$scratch/all.json"
# The names inside "parameters", one nesting level deeper than the rest.
saved=$(grep -oE '^        "[A-Za-z][A-Za-z0-9_]*":' "$scratch/all.json" |
        sed -E 's/^ +"//; s/":$//' | sort)
offered=$(complete_words --set "" | sed 's/=$//')
[[ -n $saved && $offered == "$saved" ]] ||
    fail "parameters offered and saved differ: $(diff <(echo "$offered") <(echo "$saved"))"
[[ $(complete_words --set mV) == "mVal=" ]] || fail "--set mV completes to: $(complete_words --set mV)"

# Options: the main ones are offered, a prefix narrows them, values complete.
options=$(complete_words --)
for option in --method --set --params --save-params --data-file --unit --out --csv --plot \
              --at --plot-size --locale --language --fullwave --fullwave-job --fullwave-collect \
              --compare-methods --strict --quiet --verbose --help --help-all; do
    grep -qx -- "$option" <<< "$options" || fail "option $option is not offered"
done
[[ $(complete_words --pl) == $'--plot\n--plot-size' ]] || fail "--pl completes to: $(complete_words --pl)"
[[ $(complete_words --unit "") == $'GHz\nHz\nMHz' ]] || fail "--unit completes to: $(complete_words --unit "")"
# Full-wave presets: each offered one is accepted (a job is written, not
# run), and a name that is not offered is refused.
[[ $(complete_words --fullwave "") == $'coarse\nfine' ]] ||
    fail "--fullwave completes to: $(complete_words --fullwave "")"
for preset in $(complete_words --fullwave ""); do
    "$cli" --quiet --set pstepVal=1 --set nPointsVal=2 --fullwave "$preset" \
        --fullwave-job "$scratch/job-$preset" || fail "the offered preset $preset is refused"
done
if "$cli" --quiet --set pstepVal=1 --set nPointsVal=2 --fullwave medium \
    --fullwave-job "$scratch/job-medium" 2> /dev/null; then
    fail "an unknown preset is accepted, so accepting the offered ones proves nothing"
fi
# Job folders: folders only, never the files beside them.
mkdir "$scratch/jobs" "$scratch/jobs/l100" "$scratch/jobs/l200"
touch "$scratch/jobs/notes.txt"
for option in --fullwave-job --fullwave-collect; do
    folders=$(complete_words "$option" "$scratch/jobs/")
    [[ $folders == "$scratch/jobs/l100"$'\n'"$scratch/jobs/l200" ]] ||
        fail "$option completes to: $folders"
done

echo "completion: $(wc -l <<< "$methods") methods, $(wc -l <<< "$offered") parameters, $(wc -l <<< "$options") options"
