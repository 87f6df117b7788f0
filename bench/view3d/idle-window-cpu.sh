#!/bin/sh
# How much of a core the window uses while nobody touches it: the program
# starts on its own Xvfb display, sits on the geometry page for a while so
# the enclosure view settles, and its CPU time is read from /proc over the
# next stretch.  Usage: bench/view3d/idle-window-cpu.sh [BUILD_DIR] [SECONDS]
set -eu
build=${1:-build}
seconds=${2:-20}
display=:$((90 + $$ % 100))

Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
DISPLAY=$display "$build/bin/calyxon" >/dev/null 2>&1 &
app=$!
trap 'kill $app $xvfb 2>/dev/null' EXIT

sleep 12
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle window: $(( (after - before) * 100 / (hz * seconds) ))% of a core over ${seconds} s"
