#!/bin/sh
# The window's resident memory per result point: one process per size
# (tst_windowmemory.qml), each printing its peak and present resident set
# after a Shi sweep of that many points is shown on the 3D and 2D pages.
# The cost of a point is the rise of the peak between two sizes over the
# rise of the points.  Runs under Xvfb with Mesa's software OpenGL, as the
# window tests do.
#
#     bench/window/measure-window-memory.sh [BUILD_DIR] [SIZES...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
sizes=${*:-0 100000 1000000 3000000}
previous=""
for points in $sizes; do
    line=$(cd "$build/bin" && QML_XHR_ALLOW_FILE_READ=1 LIBGL_ALWAYS_SOFTWARE=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24" ./tst_window \
        -input "$here/tst_windowmemory.qml" "WindowMemory::test_memory:$points" 2>&1 |
        grep -o 'points=[0-9]* peak_kB=[0-9]* resident_kB=[0-9]*' || true)
    [ -n "$line" ] || { echo "no figure for $points points" >&2; exit 1; }
    echo "$line"
    if [ -n "$previous" ]; then
        echo "$previous $line" | awk '{
            split($1, a, "="); split($2, b, "="); split($4, c, "="); split($5, d, "=");
            if (c[2] > a[2])
                printf "  %.0f bytes per point between %d and %d points\n",
                       (d[2] - b[2]) * 1024 / (c[2] - a[2]), a[2], c[2] }'
    fi
    previous=$line
done
