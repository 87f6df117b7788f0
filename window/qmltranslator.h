#pragma once

#include "languagecatalogues.h"

#include <QObject>
#include <QString>

// Switches the interface language and the notation of numbers at run time.
// Every translatable text of the interface ends with `emptyString`, whose
// change signal fires on each switch, so all such bindings are evaluated
// again with the new catalogue.
class QmlTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)
    Q_PROPERTY(double fontVal MEMBER m_fontVal)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    explicit QmlTranslator(QObject *parent = nullptr);

    QString emptyString() const { return QString(); }
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);

    Q_INVOKABLE void selectLanguage(QString language);
    Q_INVOKABLE void selectLocale(QString locale);
    Q_INVOKABLE void updateStrings();

    // Numbers in the notation of the chosen locale (numbertext.h); a text
    // holding one ends with `emptyString` as a translated one does.
    Q_INVOKABLE QString decimal(double value, int significantDigits) const;
    Q_INVOKABLE QString count(double value) const;

signals:
    void languageChanged();
    void localeChanged();

private:
    LanguageCatalogues m_catalogues;
    double m_fontVal = 0;
    QString m_locale = QStringLiteral("ru_RU");
};
