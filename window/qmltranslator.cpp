#include "qmltranslator.h"

#include "numbertext.h"

#include <QLocale>

QmlTranslator::QmlTranslator(QObject *parent) : QObject(parent) {}

void QmlTranslator::setLocale(const QString &locale)
{
    m_locale = locale;
}

void QmlTranslator::selectLanguage(QString language)
{
    m_catalogues.select(language);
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
