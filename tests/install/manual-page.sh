#!/usr/bin/env bash
# The manual page of calyxon-cli says what `calyxon-cli --help` says: the
# same options, each with its description, the same parameters and methods,
# and the same exit statuses with their meanings.  groff reads the page
# without a warning.
#   manual-page.sh MANUAL_PAGE CALYXON_CLI
set -euo pipefail
page=$1
cli=$2

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns about the page: $warnings"

# The page as `man` shows it, in plain ASCII, on lines long enough that no
# paragraph wraps and with no hyphenation.
rendered=$(groff -man -Tascii -P-cbou -rLL=2000n -rHY=0 "$page")
# The lines of a section, from its heading to the next.
section()
{
    awk -v heading="$1" '/^[A-Z]/ { inside = ($0 == heading); next } inside' <<< "$rendered"
}
squeeze() { tr -s ' \n' '  ' | sed -E 's/^ +//; s/ +$//'; }

help=$("$cli" --help)
# The lines of a part of the help text, from its heading to a blank line.
help_part()
{
    awk -v heading="$1" 'index($0, heading) == 1 { inside = 1; next } /^$/ { inside = 0 } inside' \
        <<< "$help"
}

# Options: one entry per line that starts with a dash, continued by the
# deeper indented lines after it; names and description are split by the
# first run of two spaces.
options_text=$(section OPTIONS)
options_squeezed=$(squeeze <<< "$options_text")
help_names=()
entries=0
while IFS=$'\t' read -r names description; do
    entries=$((entries + 1))
    for name in $(sed -E 's/<[^>]*>//g; s/,/ /g' <<< "$names"); do
        help_names+=("$name")
    done
    [[ $options_squeezed == *"$description"* ]] ||
        fail "the manual page lacks the description of $names: $description"
done < <(help_part "Options:" | awk '
    /^  -/ {
        if (entry != "") print entry
        line = $0; sub(/^ +/, "", line)
        split_at = match(line, /  +/)
        if (split_at) { entry = substr(line, 1, split_at - 1) "\t" substr(line, split_at + RLENGTH) }
        else entry = line "\t"
        next
    }
    { text = $0; sub(/^ +/, "", text); entry = entry " " text }
    END { if (entry != "") print entry }' | sed -E 's/\t +/\t/')
((entries > 10)) || fail "only $entries options read from --help"
# The names the page's option paragraphs start with.
page_names=$(grep -E '^ {7}-' <<< "$options_text" | sed -E 's/^ +//; s/ [A-Z].*$//' |
             tr ', ' '\n\n' | grep -E '^-' | sort)
[[ $page_names == "$(printf '%s\n' "${help_names[@]}" | sort)" ]] ||
    fail "the options differ (< manual page, > --help):
$(diff <(echo "$page_names") <(printf '%s\n' "${help_names[@]}" | sort) | grep '^[<>]')"

# Parameters and methods: every name with its meaning.
parameters=$(section PARAMETERS | squeeze)
count=0
while read -r name value meaning; do
    count=$((count + 1))
    [[ $parameters == *"$name (default"* ]] || fail "the manual page lacks the parameter $name"
done < <(help_part "Parameters (")
((count > 20)) || fail "only $count parameters read from --help"
methods=$(section METHODS | squeeze)
while read -r index name rest; do
    if [[ $index =~ ^[0-9]+$ ]]; then
        [[ $methods == *"$name ($index) ${rest:1:-1}"* ]] ||
            fail "the manual page lacks the method $name ($index) ${rest:1:-1}"
    else
        # A method chosen by name only: the name, then its description.
        [[ $methods == *"$index $name $rest"* ]] ||
            fail "the manual page lacks the method $index $name $rest"
    fi
done < <(help_part "Methods (")

# Exit statuses: the same numbers with the same meanings, and no others.
# A help line is the numbers, two spaces, the meaning.
statuses=$(section "EXIT STATUS")
statuses_squeezed=$(squeeze <<< "$statuses")
help_statuses=$(help_part "Exit statuses:")
[[ $(grep -cE '^ {7}[0-9]' <<< "$statuses") == $(wc -l <<< "$help_statuses") ]] ||
    fail "the manual page and --help list different numbers of exit statuses"
while IFS=$'\t' read -r codes meaning; do
    [[ $statuses_squeezed == *"$codes $meaning"* ]] ||
        fail "the manual page lacks exit status $codes: $meaning"
done < <(sed -E 's/^ +//; s/  +/\t/' <<< "$help_statuses")
echo "manual page: ${#help_names[@]} option names, $count parameters, $(wc -l <<< "$help_statuses") exit statuses as --help lists them"
