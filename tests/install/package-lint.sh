#!/usr/bin/env bash
# Packs the build as the Debian package (cpack) into a scratch folder and
# has lintian check it: no error and no warning.  The informational tags
# left are printed; those about hardening remain here because the test
# build does not use Debian's flags, which scripts/package.sh adds.
#   package-lint.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" > "$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not pack the build" >&2
    exit 1
}
package=$(ls "$scratch"/calyxon_*.deb)
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$package" > "$scratch/lintian.log" \
    2>&1 || status=$?
if ((status != 0)); then
    ((status == 1)) && echo "FAIL: lintian finds errors or warnings in $(basename "$package"):" >&2 ||
        echo "FAIL: lintian could not check $(basename "$package") (exit $status):" >&2
    cat "$scratch/lintian.log" >&2
    exit 1
fi
echo "lintian: no error and no warning in $(basename "$package"); informational tags:"
grep -E '^[IPX]: ' "$scratch/lintian.log" | sed -E 's/^[IPX]: calyxon[^ ]* //' | sort | uniq -c || echo "  none"
