#pragma once

#include <methodcatalogue.h>

#include <QString>

// The name the interface gives a method, in its language: the authors'
// names as the catalogue spells them, a qualifier in words translated.
QString methodDisplayName(const shielding::MethodInfo &method);
