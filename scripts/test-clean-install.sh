#!/usr/bin/env bash
# Installs the Debian package with apt into a clean Debian 12 root, as on a
# freshly installed machine, and uses it there: calyxon-cli on the default
# sweep, the window on an Xvfb display of this machine (its socket is shared
# with the root, nothing else is), then removes the package again.  Prints
# what it measured: the package, what apt brought with it, the times.
# Needs root and a Debian mirror; takes minutes; not part of the tests.
#   bash scripts/test-clean-install.sh [PACKAGE.deb]
# PACKAGE defaults to build-deb/calyxon_*.deb, which scripts/package.sh
# makes.  DEBIAN_MIRROR chooses the mirror.  Xvfb takes a display number
# that is free; the window's picture is left as clean-install.png beside
# the package.  The root, in a scratch folder under /var/tmp, is
# removed at the end unless KEEP_ROOT=1.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
package=$(realpath "${1:-$(ls "$here"/../build-deb/calyxon_*.deb | tail -n 1)}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
picture=$(dirname "$package")/clean-install.png
"$here/install-packages.sh"

root=$(mktemp -d /var/tmp/calyxon-clean-root.XXXXXX)
work=$(mktemp -d)
xvfb=
# shellcheck source=window-walk.sh
source "$here/window-walk.sh"
cleanup()
{
    walk_stop
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2> /dev/null || true
    fi
    local mount
    for mount in "$root/tmp/.X11-unix" "$root/dev/shm" "$root/proc"; do
        if mountpoint -q "$mount"; then
            umount "$mount" || umount -l "$mount"
        fi
    done
    if [[ ${KEEP_ROOT:-} == 1 ]]; then
        echo "the root stays in $root"
    else
        rm -rf "$root"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}
now() { date +%s.%N; }
since() { awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.1f", end - start }'; }
inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "package: $(basename "$package"), $(du -k "$package" | cut -f1) KiB"
start=$(now)
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$work/debootstrap.log" 2>&1 ||
    fail "debootstrap failed: $(tail -n 5 "$work/debootstrap.log")"
echo "clean Debian 12 root (minbase): $(since "$start") s, $(du -smx "$root" | cut -f1) MB, $(inside dpkg-query -f '.\n' -W | wc -l) packages"

mount -t proc proc "$root/proc"
mount --bind /dev/shm "$root/dev/shm"
cp "$package" "$root/tmp/"
start=$(now)
inside apt-get -o APT::Sandbox::User=root update -qq
inside env DEBIAN_FRONTEND=noninteractive apt-get -o APT::Sandbox::User=root install -y "/tmp/$(basename "$package")" \
    > "$work/apt.log" 2>&1 || fail "apt could not install the package: $(tail -n 20 "$work/apt.log")"
echo "apt install: $(since "$start") s; $(grep -E 'newly installed' "$work/apt.log")"
grep -E '^(Need to get|After this operation)' "$work/apt.log" | sed 's/^/  /'
echo "  root now $(du -smx "$root" | cut -f1) MB, $(inside dpkg-query -f '.\n' -W | wc -l) packages"

# The command line, from a folder of its own.
start=$(now)
summary=$(inside sh -c 'mkdir -p /tmp/run && cd /tmp/run &&
    calyxon-cli --locale en_US --out results.txt --plot curve.png --language en 2>&1')
echo "calyxon-cli: $summary ($(since "$start") s with start-up); $(wc -l < "$root/tmp/run/results.txt") result lines, plot $(file -b "$root/tmp/run/curve.png" | cut -d, -f1-2)"
man_page=$(inside sh -c 'ls /usr/share/man/man1/calyxon-cli.1.gz')
[[ -n $man_page ]] || fail "no manual page installed"
# The Python module, from the system's Python path, with what apt brought.
module=$(inside python3 -c 'import calyxon; print(calyxon.__file__, calyxon.shielding("robinson", 1e9))' 2>&1) ||
    fail "python3 -c 'import calyxon' failed: $module"
echo "python3 -c 'import calyxon': $module"

# The window, on an X display of this machine that no one else uses: Xvfb
# picks a free number and writes it when it is ready.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
xvfb=$!
for ((i = 0; i < 100; i++)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
display=:$(< "$work/display")
export DISPLAY=$display
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
WALK_LOG=$work/window.log
start=$(now)
walk_start chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" \
    LIBGL_ALWAYS_SOFTWARE=1 /usr/bin/calyxon || fail "no window: $(cat "$WALK_LOG")"
walk_wait_pages || fail "the window showed no pages: $(cat "$WALK_LOG")"
echo "calyxon: pages shown $(since "$start") s after the start; $(grep -m1 -E '^RAM:' "$WALK_LOG" || echo 'no RAM line')"
walk_shot "$WALK_WINDOW" "$picture"
echo "  the window: $picture"
walk_stop

# And away again.
inside env DEBIAN_FRONTEND=noninteractive apt-get purge -y calyxon > "$work/purge.log" 2>&1 ||
    fail "apt could not remove the package: $(tail -n 20 "$work/purge.log")"
left=$(cd "$root" && ls -d usr/bin/calyxon usr/bin/calyxon-cli usr/share/doc/calyxon \
    usr/share/calyxon 2> /dev/null || true)
[[ -z $left ]] || fail "left behind after the purge: $left"
echo "apt purge calyxon: no file of the package left"
