#pragma once

#include <sweeprequest.h>

#include <pybind11/pybind11.h>

#include <QString>
#include <stdexcept>
#include <string>

// A value the command line would refuse, with the command line's message
// (it names the parameter); raised in Python as calyxon.ParameterError.
class ParameterError : public std::runtime_error
{
public:
    explicit ParameterError(const QString &message);
};

// Raises ParameterError when `problem` is not empty.
void refuseIf(const QString &problem);

// The method given by its command-line name (any letter case) or index.
int methodIndex(const pybind11::object &method);

// The parameter set a run of `method` reads: the defaults, the method, then
// each keyword as --set NAME=VALUE writes it (numbers as their shortest
// round-trip text, flags as true/false).  Unknown names and values of the
// wrong type are refused; the rules are not asked yet.
SweepRequest requestFromKeywords(const pybind11::kwargs &params, SweepRequest request = {});
SweepRequest requestFor(const pybind11::object &method, const pybind11::kwargs &params);

// Refuses, with every problem on one line, a request whose parameters the
// rules refuse (those of the power balance for it), as the command line
// does before a run.
void checkRequest(const SweepRequest &request, bool powerBalance = false);

// The warnings of the method's model for these parameters, told as Python
// warnings of the class calyxon.ModelWarning, as the command line tells
// them on standard error.
void warnOfModel(const SweepRequest &request);

std::string utf8(const QString &text);
