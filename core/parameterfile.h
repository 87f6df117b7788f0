#pragma once

#include "sweeprequest.h"

#include <QByteArray>
#include <QString>

// A parameter set as a JSON document:
//   {"format": "calyxon-parameters", "version": 1,
//    "parameters": {"aVal": 0.3, "RungeVal": false, "file": "", ...}}
// Numbers are JSON numbers, flags JSON booleans, texts JSON strings.

// Every parameter of the request with its value.
QByteArray parameterFileContents(const SweepRequest &request);

// Writes the parameters the document names into the request, after
// checking all of them: a document with an unknown name, a value of the
// wrong kind or another format changes nothing and sets *error.
bool applyParameterFile(SweepRequest &request, const QByteArray &contents, QString *error);

// Why the parameter file at `path` cannot be opened, in the interface's
// language: the system's own reason reads in English only.
QString unreadableParameterFileReason(const QString &path);
