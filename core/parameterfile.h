#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// A parameter set as a JSON document:
//   {"format": "calyxon-parameters", "version": 1,
//    "parameters": {"aVal": 0.3, "RungeVal": false, "file": "", ...}}
// Numbers are JSON numbers, flags JSON booleans, texts JSON strings.

// Every parameter of the controller with its current value.
QByteArray parameterFileContents(const QObject &controller);

// Writes the parameters the document names into the controller, after
// checking all of them: a document with an unknown name, a value of the
// wrong kind or another format changes nothing and sets *error.
bool applyParameterFile(QObject &controller, const QByteArray &contents, QString *error);
