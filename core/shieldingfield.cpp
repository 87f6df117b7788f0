#include "shieldingfield.h"

#include <QCoreApplication>

QString shieldingFieldName(ShieldingField field)
{
    return field == ShieldingField::Magnetic
               ? QCoreApplication::translate("ShieldingField", "Магнитное поле")
               : QCoreApplication::translate("ShieldingField", "Электрическое поле");
}

QString shieldingFieldChoiceName(ShieldingField field)
{
    return field == ShieldingField::Both ? QCoreApplication::translate("ShieldingField", "Оба поля")
                                         : shieldingFieldName(field);
}
