#!/usr/bin/env bash
# The pictures scripts/screenshots.sh takes are the ones the user guide
# shows: a picture the guide names but the script does not take would never
# be retaken, and one the script takes that the guide does not show is
# work for nothing.  Every picture in docs/images is shown by some page.
#   screenshot-list.sh SOURCE_DIR
set -euo pipefail
root=$1

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

taken=$(bash "$root/scripts/screenshots.sh" --list | sort)
shown=$(grep -oE '\]\(images/[^)]+\.png\)' "$root/docs/guide.md" |
        sed -E 's/^\]\(images\///; s/\.png\)$//' | sort)
[[ -n $taken ]] || fail "screenshots.sh --list names no picture"
[[ $taken == "$shown" ]] ||
    fail "the script's pictures and the guide's differ (< script, > guide):
$(diff <(echo "$taken") <(echo "$shown") | grep '^[<>]')"
for picture in $taken; do
    [[ -s $root/docs/images/$picture.png ]] || fail "docs/images/$picture.png is missing"
done
for file in "$root"/docs/images/*.png; do
    name=$(basename "$file")
    grep -rqF "images/$name" "$root/docs" --include='*.md' ||
        fail "docs/images/$name is shown by no page"
done
echo "$(wc -l <<< "$taken") pictures taken by the script and shown by the guide"
