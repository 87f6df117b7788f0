#!/usr/bin/env bash
# Sets up, builds and packs the program as a Debian package, in its own
# build folder ./build-deb with Debian's build flags (dpkg-buildflags with
# every hardening feature: fortified functions, stack protector, read-only
# relocations bound at start-up), as a Debian package build would:
# build-deb/calyxon_<version>_<arch>.deb, installable with
#   apt install ./build-deb/calyxon_*.deb
# Only what the package holds is built, not the tests.  DEBFULLNAME and
# DEBEMAIL, where set, name the maintainer, as for Debian's own tools.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$root/build-deb
"$here/install-packages.sh"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake's release flags choose the optimisation, and the package is
# stripped: no debugging information to compile.
export DEB_CFLAGS_MAINT_STRIP="-g -O2" DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
settings=(-DCMAKE_BUILD_TYPE=Release
          "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
          "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
          "-DCMAKE_SHARED_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
if [[ -n ${DEBFULLNAME:-} && -n ${DEBEMAIL:-} ]]; then
    settings+=("-DCALYXON_MAINTAINER=$DEBFULLNAME <$DEBEMAIL>")
fi
cmake -S "$root" -B "$build" -G Ninja "${settings[@]}"
cmake --build "$build" -j "$(nproc)" --target calyxon calyxon-cli calyxon-python translations icons manpages changelog
cd "$build"
cpack -G DEB
ls -l "$PWD"/calyxon_*.deb
