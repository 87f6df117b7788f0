#include "interfacelanguage.h"

#include <QLocale>
#include <QStringList>

QString languageFromEnvironment()
{
    const QStringList spoken = {QStringLiteral("ru_RU"), QStringLiteral("en_US"),
                                QStringLiteral("fr_FR")};
    for (const QString &wanted : QLocale::system().uiLanguages()) {
        const QString language = wanted.left(2).toLower();
        for (const QString &name : spoken) {
            if (name.startsWith(language) && wanted.size() >= 2 &&
                (wanted.size() == 2 || !wanted.at(2).isLetter()))
                return name;
        }
    }
    return spoken.first();
}
