#include "qmltranslator.h"

#include "numbertext.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QmlTranslator::QmlTranslator(QObject *parent) : QObject(parent), m_translator(new QTranslator(this))
{
}

void QmlTranslator::setLocale(const QString &locale)
{
    m_locale = locale;
}

// The catalogue is looked for in the working directory first, then beside
// the executable (the build tree), then in the data folder of an installed
// program.  That folder is found from the executable's own place, so an
// installation under any prefix or DESTDIR finds its catalogues.
bool QmlTranslator::loadCatalogue(const QString &name)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return m_translator->load(name, QStringLiteral(".")) || m_translator->load(name, programDir) ||
           m_translator->load(
               name, QDir(programDir).filePath(QStringLiteral(CATALOGUES_FROM_EXECUTABLE)));
}

// Debian's qttranslations5-l10n; a catalogue that is missing (Qt ships
// no Controls 2 catalogue in Russian or French) leaves those texts English.
void QmlTranslator::selectQtCatalogues(const QString &language)
{
    for (QTranslator *catalogue : qAsConst(m_qtCatalogues)) {
        QCoreApplication::removeTranslator(catalogue);
        delete catalogue;
    }
    m_qtCatalogues.clear();
    if (language != QLatin1String("ru_RU") && language != QLatin1String("fr_FR"))
        return;
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString suffix = language.left(2);
    for (const char *name : {"qtbase", "qtdeclarative", "qtquickcontrols", "qtquickcontrols2"}) {
        auto *catalogue = new QTranslator(this);
        if (catalogue->load(QLatin1String(name) + QLatin1Char('_') + suffix, folder)) {
            QCoreApplication::installTranslator(catalogue);
            m_qtCatalogues.append(catalogue);
        } else {
            delete catalogue;
        }
    }
}

void QmlTranslator::selectLanguage(QString language)
{
    if (language == QLatin1String("en_US") || language == QLatin1String("ru_RU") ||
        language == QLatin1String("fr_FR"))
        selectQtCatalogues(language);
    if (language == QLatin1String("en_US")) {
        loadCatalogue(QStringLiteral("QtLanguage_en"));
        QCoreApplication::installTranslator(m_translator);
    }
    if (language == QLatin1String("ru_RU"))
        QCoreApplication::removeTranslator(m_translator);
    if (language == QLatin1String("fr_FR")) {
        loadCatalogue(QStringLiteral("QtLanguage_fr"));
        QCoreApplication::installTranslator(m_translator);
    }
    emit languageChanged();
}

// The default locale too, so that what formats with QLocale() (the 2D
// readout, Qt's own widgets) writes numbers as the labels do.  The texts are
// evaluated again: the numbers in them are written for the locale.
void QmlTranslator::selectLocale(QString locale)
{
    m_locale = locale;
    QLocale::setDefault(QLocale(locale));
    emit localeChanged();
    emit languageChanged();
}

QString QmlTranslator::decimal(double value, int significantDigits) const
{
    return decimalText(value, significantDigits, QLocale(m_locale));
}

QString QmlTranslator::count(double value) const
{
    return countText(value, QLocale(m_locale));
}

void QmlTranslator::updateStrings()
{
    emit languageChanged();
}
