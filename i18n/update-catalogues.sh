#!/bin/sh
# Collects the translatable texts of the interface documents and of the
# backend into the two catalogues; new texts come in unfinished and must be
# translated before they are committed.
set -e
cd "$(dirname "$0")/.."
lupdate -no-obsolete -locations relative -source-language ru_RU -target-language en_US \
    qml core window plot output fullwave fullwaveui -ts i18n/QtLanguage_en.ts
lupdate -no-obsolete -locations relative -source-language ru_RU -target-language fr_FR \
    qml core window plot output fullwave fullwaveui -ts i18n/QtLanguage_fr.ts
