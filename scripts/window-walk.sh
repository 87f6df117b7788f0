# Helpers to walk the window under Xvfb with xdotool, for the screenshot
# script and the installation test.  Source this file; DISPLAY must name
# the X server.  Coordinates are those of the window's designed 740 x 530
# layout, placed at the top left corner of the screen.

# Positions of the controls that the walks use.
readonly WALK_BACK="20 20"
readonly WALK_SETTINGS="65 20"
readonly WALK_FORWARD="143 20"
readonly WALK_FLAG_EN="360 85"
readonly WALK_FLAG_RU="409 85"
readonly WALK_FLAG_FR="458 85"
readonly WALK_TITLE="300x30+220+5"
readonly WALK_WINDOW="740x530+0+0"

# Starts `program args...` in the background, its diagnostic output into
# $WALK_LOG, and waits (up to 60 s) for its window.  Sets WALK_PID.
walk_start()
{
    "$@" > "$WALK_LOG" 2>&1 &
    WALK_PID=$!
    local i
    for ((i = 0; i < 120; i++)); do
        if xdotool search --onlyvisible --name 'Calyxon' > /dev/null 2>&1; then
            return 0
        fi
        kill -0 "$WALK_PID" 2> /dev/null || { echo "the program ended early" >&2; return 1; }
        sleep 0.5
    done
    echo "no window after 60 s" >&2
    return 1
}

# Waits (up to 60 s) for the splash to give way to the pages: the tool bar's
# grey at its right end.
walk_wait_pages()
{
    local i colour
    for ((i = 0; i < 120; i++)); do
        colour=$(import -window root -crop 1x1+730+10 +repage -format '%[pixel:p{0,0}]' info:)
        [[ $colour == "srgb(224,224,224)" ]] && { walk_settle; return; }
        sleep 0.5
    done
    echo "the pages did not appear in 60 s" >&2
    return 1
}

walk_stop()
{
    if [[ -n ${WALK_PID:-} ]]; then
        kill "$WALK_PID" 2> /dev/null || true
        wait "$WALK_PID" 2> /dev/null || true
        WALK_PID=
    fi
}

# Writes a screenshot of the region (WIDTHxHEIGHT+X+Y) to a file.
walk_shot()
{
    import -window root -crop "$1" +repage "$2"
}

# The number of pixels in which two pictures of the same size differ by
# more than a quarter of the colour range: glyphs drawn for the first time
# can differ from later drawings of the same text in a few edge pixels.
walk_difference()
{
    compare -metric AE -fuzz 25% "$1" "$2" null: 2>&1 | cut -d. -f1 || true
}

# Waits (up to the given number of seconds) until a region shows what a
# picture taken earlier with walk_shot showed, but for a few pixels.
walk_await_picture()
{
    local region=$1 picture=$2 seconds=$3 now i
    now=$(mktemp --suffix=.png)
    for ((i = 0; i < seconds * 2; i++)); do
        walk_shot "$region" "$now"
        if (($(walk_difference "$picture" "$now") <= 20)); then
            rm -f "$now"
            return 0
        fi
        sleep 0.5
    done
    rm -f "$now"
    return 1
}

# Waits until the window looks the same in two screenshots half a second
# apart (pages are built and drawn, a calculation has ended), up to the
# given number of seconds (default 30).
walk_settle()
{
    local limit=$((${1:-30} * 2)) previous current i
    previous=$(walk_fingerprint "$WALK_WINDOW")
    for ((i = 0; i < limit; i++)); do
        sleep 0.5
        current=$(walk_fingerprint "$WALK_WINDOW")
        [[ $current == "$previous" ]] && return 0
        previous=$current
    done
    echo "the window did not settle in ${1:-30} s" >&2
    return 1
}

# A fingerprint of a region of the screen.
walk_fingerprint()
{
    import -window root -crop "$1" +repage -depth 8 rgb:- | md5sum
}

# Clicks at "X Y".  The pointer rests on the control first: a press that
# arrives with the move can be lost.
walk_press()
{
    local x y
    read -r x y <<< "$1"
    xdotool mousemove "$x" "$y"
    sleep 0.4
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

# Waits (up to the given number of seconds) for a region to differ from the
# fingerprint it had, then for the window to settle.  A busy machine can
# take a while to answer a click, so settling alone could end too early.
walk_await_change()
{
    local region=$1 before=$2 seconds=$3 what=$4 i
    for ((i = 0; i < seconds * 2; i++)); do
        if [[ $(walk_fingerprint "$region") != "$before" ]]; then
            walk_settle
            return
        fi
        sleep 0.5
    done
    echo "$what did not change in $seconds s" >&2
    return 1
}

# Clicks at "X Y" and waits for the window to change and settle (up to the
# given number of seconds, default 60).
walk_click()
{
    local before
    before=$(walk_fingerprint "$WALK_WINDOW")
    walk_press "$1"
    walk_await_change "$WALK_WINDOW" "$before" "${2:-60}" "the window after a click at $1"
}

# Clicks at "X Y" where the click changes the page title (another page or
# another language): waits for the title to change, then for the window to
# settle.  The first visit of a 3D page can take long while Mesa's software
# renderer prepares it.
walk_open()
{
    local before
    before=$(walk_fingerprint "$WALK_TITLE")
    walk_press "$1"
    walk_await_change "$WALK_TITLE" "$before" "${2:-60}" "the page title after a click at $1"
}
