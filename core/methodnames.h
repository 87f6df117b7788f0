#pragma once

#include <QString>

// The methods' command-line names, comma-separated, in index order.
QString methodNameList();

// A method's command-line name (any letter case) or its index; -1 for
// anything else.
int methodIndexFromText(const QString &text);

// The power balance is chosen by name only: it is no point method of the
// catalogue, so it has no index.
extern const char powerBalanceCommandName[];
extern const char powerBalanceDescription[];

// One line per method, as --help lists them: its index, its command-line
// name and its authors; the power balance last.
QString methodListText();
