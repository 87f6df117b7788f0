#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The first key that appears twice in one object of a valid JSON text.
// QJsonDocument keeps the last value of such a key without a word, so a
// file edited by hand could hold two values of one parameter and use the
// one further down.
std::optional<QString> repeatedJsonKey(const QByteArray &json);

// `text` as a JSON string literal with its quotes, so that a name holding
// control characters (a NUL) is shown whole in a message.
QString jsonQuoted(const QString &text);
