#include "qmltranslator.h"

#include <QCoreApplication>
#include <QTranslator>

QmlTranslator::QmlTranslator(QObject *parent) : QObject(parent), m_translator(new QTranslator(this))
{
}

void QmlTranslator::setLocale(const QString &locale)
{
    m_locale = locale;
}

// The catalogue is looked for in the working directory first, then beside
// the executable, so a program started from elsewhere still finds it.
bool QmlTranslator::loadCatalogue(const QString &name)
{
    return m_translator->load(name, QStringLiteral(".")) ||
           m_translator->load(name, QCoreApplication::applicationDirPath());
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
