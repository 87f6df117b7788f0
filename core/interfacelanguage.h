#pragma once

#include <QString>

// The interface language a program starts in when nobody chose one: the
// first of the user's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG,
// as Qt reads them) that the program speaks, as ru_RU, en_US or fr_FR;
// Russian, the language the texts are written in, when it speaks none.
QString languageFromEnvironment();
