#!/usr/bin/env bash
# Installs the build into a scratch folder as a package would (DESTDIR,
# prefix /usr), checks that every file lands in its FHS place, and runs the
# installed programs from another working directory, where no catalogue
# lies: calyxon-cli on the default sweep, calyxon on the X display of
# DISPLAY, where the RAM line is logged and English replaces Russian.
#   installed-programs.sh BUILD_DIR WINDOW_WALK_SCRIPT
set -euo pipefail
build=$1
# shellcheck source=../../scripts/window-walk.sh
source "$2"

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'walk_stop; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM
root=$scratch/root
DESTDIR=$root cmake --install "$build" --prefix /usr > "$scratch/install.log"

app=org.calyxon.Calyxon
for file in bin/calyxon bin/calyxon-cli \
            share/calyxon/translations/QtLanguage_en.qm \
            share/calyxon/translations/QtLanguage_fr.qm \
            share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app.svg \
            share/icons/hicolor/48x48/apps/$app.png share/icons/hicolor/256x256/apps/$app.png \
            share/man/man1/calyxon.1.gz share/man/man1/calyxon-cli.1.gz \
            share/bash-completion/completions/calyxon-cli share/doc/calyxon/README.md \
            share/doc/calyxon/examples/nested-chamber.json \
            lib/python3/dist-packages/calyxon.cpython-*.so; do
    # shellcheck disable=SC2086 # the module's name holds its ABI
    [[ -s $(echo $root/usr/$file) ]] || fail "not installed: /usr/$file"
done
[[ $(file -b --mime-type "$root/usr/share/icons/hicolor/48x48/apps/$app.png") == image/png ]] ||
    fail "the 48x48 icon is no PNG"
identify -format '%wx%h' "$root/usr/share/icons/hicolor/48x48/apps/$app.png" | grep -qx 48x48 ||
    fail "the 48x48 icon has another size"
# The menu entry starts the installed program by its name.
grep -qx 'Exec=calyxon' "$root/usr/share/applications/$app.desktop" || fail "unexpected Exec line"

elsewhere=$scratch/elsewhere
mkdir "$elsewhere"
cd "$elsewhere"

# The installed command line: the default sweep, byte for byte the build
# tree's, and a plot whose French axis titles come from the installed
# catalogue (the program warns when it finds none).
QT_QPA_PLATFORM=offscreen "$root/usr/bin/calyxon-cli" --locale en_US --out installed.txt \
    --plot curve.png --language fr > summary.txt 2> warnings.txt
QT_QPA_PLATFORM=offscreen "$build/bin/calyxon-cli" --quiet --locale en_US --out built.txt
points=$(wc -l < installed.txt)
((points > 0)) || fail "the installed calyxon-cli wrote no points"
grep -q "^$points points" summary.txt || fail "summary does not match the file: $(cat summary.txt)"
cmp -s installed.txt built.txt || fail "the installed and the built calyxon-cli disagree"
[[ ! -s warnings.txt ]] || fail "calyxon-cli warned: $(cat warnings.txt)"
echo "calyxon-cli: $(cat summary.txt)"

# The installed Python module, on the system's Python path of the root: the
# same SE as the installed command line, its messages from the installed
# French catalogue.
PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 - installed.txt <<'PYTHON' ||
import sys
import calyxon
import numpy as np
points = np.loadtxt(sys.argv[1])
se = calyxon.shielding("robinson", points[:, 0], points[:, 2])
# The result file holds six significant digits.
assert np.allclose(se, points[:, 1], rtol=1e-5, atol=0), "the module disagrees with calyxon-cli"
calyxon.set_language("fr")
try:
    calyxon.check("robinson", aVal=-1)
    raise SystemExit("aVal=-1 was accepted")
except calyxon.ParameterError as refused:
    assert "Размер" not in str(refused), f"no French catalogue: {refused}"
PYTHON
    fail "the installed Python module does not work"
echo "python3 -c 'import calyxon': $(PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 -c 'import calyxon; print(calyxon.__file__)')"

# The installed window, on the display xvfb-run gives.
WALK_LOG=$scratch/window.log
walk_start "$root/usr/bin/calyxon"
walk_wait_pages
grep -qE '^RAM: [0-9]+ MB$' "$WALK_LOG" || fail "no RAM line in the log: $(cat "$WALK_LOG")"
walk_open "$WALK_SETTINGS"
walk_shot "$WALK_TITLE" "$scratch/russian.png"
walk_open "$WALK_FLAG_EN"
walk_shot "$WALK_TITLE" "$scratch/english.png"
walk_open "$WALK_FLAG_RU"
# The title changes with the catalogue and comes back without it: a missing
# catalogue would leave it Russian.  (A busy machine may still be drawing,
# so the Russian title is awaited rather than compared at once.)  The
# titles differ in a few hundred pixels.
changed=$(walk_difference "$scratch/russian.png" "$scratch/english.png")
((changed > 100)) || fail "the title stayed the same in English: no catalogue was loaded"
walk_await_picture "$WALK_TITLE" "$scratch/russian.png" 30 || fail "the Russian title did not come back"
echo "calyxon: $(grep RAM: "$WALK_LOG"), the English title differs from the Russian in $changed pixels"
