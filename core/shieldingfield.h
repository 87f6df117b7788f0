#pragma once

#include <QString>

// The field whose shielding effectiveness is shown and written: the
// values of fieldVal.
enum class ShieldingField {
    Electric = 0,
    Magnetic = 1,
    Both = 2,
};

// "Electric field" or "Magnetic field" in the interface's language, for a
// legend; Both names the electric field.
QString shieldingFieldName(ShieldingField field);

// The name of the choice in a list of fields: Both is "Оба поля".
QString shieldingFieldChoiceName(ShieldingField field);
