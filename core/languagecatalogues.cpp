#include "languagecatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

// The catalogue is looked for in the working directory first, then beside
// the executable (the build tree), then in the data folder of an installed
// program.  That folder is found from the executable's own place, so an
// installation under any prefix or DESTDIR finds its catalogues.
bool LanguageCatalogues::loadCatalogue(const QString &name)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return m_translator.load(name, QStringLiteral(".")) || m_translator.load(name, programDir) ||
           m_translator.load(name,
                             QDir(programDir).filePath(QStringLiteral(CATALOGUES_FROM_EXECUTABLE)));
}

// Debian's qttranslations5-l10n; a catalogue that is missing (Qt ships
// no Controls 2 catalogue in Russian or French) leaves those texts English.
void LanguageCatalogues::selectQtCatalogues(const QString &language)
{
    for (const auto &catalogue : m_qtCatalogues)
        QCoreApplication::removeTranslator(catalogue.get());
    m_qtCatalogues.clear();
    if (language != QLatin1String("ru_RU") && language != QLatin1String("fr_FR"))
        return;
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString suffix = language.left(2);
    for (const char *name : {"qtbase", "qtdeclarative", "qtquickcontrols", "qtquickcontrols2"}) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(QLatin1String(name) + QLatin1Char('_') + suffix, folder)) {
            QCoreApplication::installTranslator(catalogue.get());
            m_qtCatalogues.push_back(std::move(catalogue));
        }
    }
}

void LanguageCatalogues::select(const QString &language)
{
    if (language == QLatin1String("en_US") || language == QLatin1String("ru_RU") ||
        language == QLatin1String("fr_FR"))
        selectQtCatalogues(language);
    if (language == QLatin1String("en_US")) {
        loadCatalogue(QStringLiteral("QtLanguage_en"));
        QCoreApplication::installTranslator(&m_translator);
    }
    if (language == QLatin1String("ru_RU"))
        QCoreApplication::removeTranslator(&m_translator);
    if (language == QLatin1String("fr_FR")) {
        loadCatalogue(QStringLiteral("QtLanguage_fr"));
        QCoreApplication::installTranslator(&m_translator);
    }
}
