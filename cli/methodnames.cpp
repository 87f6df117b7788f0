#include "methodnames.h"

#include <dispatch.h>

const QStringList &methodNames()
{
    static const QStringList names = {
        QStringLiteral("robinson"), QStringLiteral("shi"),           QStringLiteral("poad"),
        QStringLiteral("vessik"),   QStringLiteral("nie-waveguide"), QStringLiteral("ren"),
        QStringLiteral("dehkhoda"), QStringLiteral("nie-array"),     QStringLiteral("wamg"),
    };
    Q_ASSERT(names.size() == shielding::methodCount);
    return names;
}

int methodIndexFromText(const QString &text)
{
    const int byName = methodNames().indexOf(text.toLower());
    if (byName >= 0)
        return byName;
    bool isNumber = false;
    const int index = text.toInt(&isNumber);
    if (isNumber && index >= 0 && index < shielding::methodCount)
        return index;
    return -1;
}
