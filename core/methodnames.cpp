#include "methodnames.h"

#include <methodcatalogue.h>

#include <QStringList>

QString methodNameList()
{
    QStringList names;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue())
        names.append(QLatin1String(method.commandLineName));
    return names.join(QStringLiteral(", "));
}

int methodIndexFromText(const QString &text)
{
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (text.compare(QLatin1String(method.commandLineName), Qt::CaseInsensitive) == 0)
            return method.index;
    }
    bool isNumber = false;
    const int index = text.toInt(&isNumber);
    if (isNumber && shielding::findMethod(index))
        return index;
    return -1;
}

const char powerBalanceCommandName[] = "power-balance";
const char powerBalanceDescription[] = "average SE of the box by power balance (Hill et al.)";

QString methodListText()
{
    QString text;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue())
        text += QStringLiteral("  %1  %2 (%3)\n")
                    .arg(method.index)
                    .arg(QLatin1String(method.commandLineName), -14)
                    .arg(QLatin1String(method.displayName));
    text += QStringLiteral("     %1  %2\n")
                .arg(QLatin1String(powerBalanceCommandName), -14)
                .arg(QLatin1String(powerBalanceDescription));
    return text;
}
