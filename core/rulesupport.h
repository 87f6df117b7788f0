#pragma once

#include "parameterrules.h"

struct ParameterUsage;

// What the rules of the parameter table share: the tests of a number, the
// reasons several rules give, and whether the run of a context reads a
// parameter.
namespace rules
{

extern const char *const translationContext;

// The reasons, in the interface's source language.
extern const char *const notPositive;
extern const char *const notWholePositive;

bool positive(double value);
bool wholePositive(double value);

// The run or page of the context reads a parameter of this usage.
bool applies(const ParameterUsage &usage, const RuleContext &context);
bool appliesTo(const char *name, const RuleContext &context);

// Whether the method of the context is handed the parameter; without a
// method of the context's kind, the page's own geometry counts, as drawn.
bool handed(const char *name, const RuleContext &context);

} // namespace rules
