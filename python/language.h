#pragma once

#include <string>

// The language of the rules' messages and the model's warnings, as
// calyxon-cli --language chooses it: "ru" (the default, the texts as
// written), "en" or "fr".  The catalogues are looked for beside the
// command line's in the build tree, then where the package installs them.
void selectLanguage(const std::string &language);
