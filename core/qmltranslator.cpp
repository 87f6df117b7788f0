#include "qmltranslator.h"

#include <QCoreApplication>
#include <QDir>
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

void QmlTranslator::selectLanguage(QString language)
{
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

void QmlTranslator::selectLocale(QString locale)
{
    m_locale = locale;
    emit localeChanged();
}

void QmlTranslator::updateStrings()
{
    emit languageChanged();
}
