#pragma once

#include <string>

// The docstrings of the module's functions, written from the same tables
// as calyxon-cli --help: the parameters with their defaults, the methods.
std::string moduleHelp();
std::string shieldingHelp();
std::string checkHelp();
std::string designHelp();
std::string powerBalanceHelp();
std::string trustHelp();
std::string rulesOfThumbHelp();
std::string sweepGridHelp();
std::string measuredShieldingHelp();
