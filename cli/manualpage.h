#pragma once

#include <QString>

class CommandLine;

// The manual page calyxon-cli(1), written in troff from a hand-written
// template whose lines @OPTIONS@, @PARAMETERS@, @METHODS@ and @EXIT_STATUS@
// are replaced by the program's own tables: the options as --help lists
// them, the parameter table, the method catalogue and the exit statuses.
QString manualPage(const QString &pageTemplate, const CommandLine &commandLine);
