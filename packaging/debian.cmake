# The Debian package: `cpack -G DEB` in the build folder writes
# calyxon_<version>_<arch>.deb, installable with `apt install ./calyxon_*.deb`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calyxon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The 3D Calyxon developers")
set(CPACK_PACKAGE_CONTACT ${CALYXON_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "shielding effectiveness of metal enclosures with apertures")
set(CPACK_PACKAGE_DESCRIPTION
    "3D Calyxon calculates the electromagnetic shielding effectiveness (SE, dB)
of a rectangular metal box with one aperture or an aperture array, or of a
cylinder with a circular aperture, by nine analytical methods from the
literature.  Results over frequency and observation point are shown as a 3D
surface and a 2D curve; calyxon-cli runs the same sweeps from scripts, and
the Python module calyxon computes them with numpy arrays in and out.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Empty: no Homepage field.
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CALYXON_HOMEPAGE})
# The shared libraries are found by dpkg-shlibdeps; the QML modules and the
# SVG plugin are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, \
qml-module-qtquick-controls2, qml-module-qtquick-dialogs, qml-module-qt-labs-platform, \
qml-module-qtdatavisualization, qml-module-qt3d, qml-module-qtquick-scene3d, libqt5svg5")
# Mesa draws the 3D views where the machine has no other OpenGL driver; Qt's
# own catalogues put Qt's buttons and dialogs into Russian and French.
# The Python module (in /usr/lib/python3/dist-packages) is built for
# Debian's Python 3.11 and hands back numpy arrays.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, fonts-liberation2, qttranslations5-l10n, \
python3 (>= 3.11~), python3 (<< 3.12), python3-numpy")
# Loads the completion of calyxon-cli on demand; runs the full-wave check.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion, openems")
include(CPack)
