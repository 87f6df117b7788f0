#!/usr/bin/env bash
# Takes the user guide's pictures from the real program under Xvfb, in
# English, and writes them to docs/images/.  Run it after a change to a page
# and commit the pictures:
#   bash scripts/screenshots.sh [PROGRAM]
#   bash scripts/screenshots.sh --list
# PROGRAM defaults to build/bin/calyxon; Xvfb takes a free display number.  --list prints the names of the pictures
# (docs/images/NAME.png) and takes none; a test holds them against the guide.
set -euo pipefail

# Every picture the walk below takes, in its order.
pictures=(settings geometry geometry-array geometry-cylinder calculation results-3d results-2d
          file-menu)
if [[ ${1:-} == --list ]]; then
    printf '%s\n' "${pictures[@]}"
    exit 0
fi

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/bin/calyxon}")
images=$root/docs/images
mkdir -p "$images"
work=$(mktemp -d)

# Xvfb picks a display number that no one else uses and writes it once it
# is ready.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
xvfb=$!
# shellcheck source=window-walk.sh
source "$root/scripts/window-walk.sh"
trap 'walk_stop; kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
for ((i = 0; i < 100; i++)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(< "$work/display") LIBGL_ALWAYS_SOFTWARE=1

WALK_LOG=$work/program.log
cd "$work"
walk_start "$program"
walk_wait_pages

taken=()
shot()
{
    [[ " ${pictures[*]} " == *" $1 "* ]] || { echo "$1 is not in the list of pictures" >&2; exit 1; }
    walk_shot "$WALK_WINDOW" "$images/$1.png"
    taken+=("$1")
    echo "docs/images/$1.png"
}

# Settings: the interface in English for every picture.
walk_open "$WALK_SETTINGS"
walk_open "$WALK_FLAG_EN"
shot settings

# Geometry: the three enclosure kinds, then back to the single aperture.
walk_open "$WALK_BACK"
shot geometry
walk_click "138 87"
shot geometry-array
walk_click "217 87"
shot geometry-cylinder
walk_click "58 87"

# Calculation page, then the 3D results of the default Robinson sweep.
walk_open "$WALK_FORWARD"
shot calculation
walk_open "$WALK_FORWARD" 120
walk_click "132 83" 120
shot results-3d

# A point picked on the surface, and its curve on the 2D page.  Where the
# surface lies depends on the page's layout and the view's angle, so the
# point is found on the screen: the first pixel of the surface's colours
# (red for high SE, blue for low) down the window's middle column.
surface_point()
{
    import -window root -crop 1x400+370+100 +repage -depth 8 txt:- |
        awk -F'[(),: ]+' '!found && NR > 1 && ($3 > 90 && $4 < 70 || $5 > 90 && $3 < 70 && $4 < 70) {
            print 370, 100 + $2 + 3; found = 1 }'
}
point=$(surface_point)
[[ -n $point ]] || { echo "no surface found on the 3D page" >&2; exit 1; }
walk_click "$point"
walk_open "202 20" 120
# The required SE switched on: its line, and the band below it shaded.
walk_click "285 60"
shot results-2d

# The file menu of the tool bar.
walk_click "104 20"
shot file-menu

[[ ${taken[*]} == "${pictures[*]}" ]] ||
    { echo "took ${taken[*]}, not the listed ${pictures[*]}" >&2; exit 1; }
