#pragma once

#include <QStringList>

// The methods as the command line names them, in method index order
// (robinson is 0, wamg is 8).
const QStringList &methodNames();

// A method name (any letter case) or its index 0-8; -1 for anything else.
int methodIndexFromText(const QString &text);
