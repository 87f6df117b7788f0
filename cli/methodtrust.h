#pragma once

#include <methodcatalogue.h>

#include <QString>

// --trust: one line per method of the kind, its command-line name, then its
// mean difference from the full-wave check (dB) below, around and above the
// first resonance, "nan" where it was not measured:
//   robinson 1.4 5.1 14.5
QString trustLines(shielding::EnclosureKind kind);

// The line the window shows beside the method, for standard error:
//   shi: against full-wave on 3 benchmark enclosures: ...
QString comparisonBiasLine(shielding::MethodIndex method);
