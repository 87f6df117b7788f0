#include "jsonkeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVector>

namespace
{

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the string literal opening at `start` (just past its quote).
int stringEnd(const QByteArray &json, int start)
{
    int i = start + 1;
    while (i < json.size() && json[i] != '"')
        i += json[i] == '\\' ? 2 : 1;
    return i + 1;
}

// A literal's text, escapes resolved, as the parser reads it.
QString decodedString(const QByteArray &literal)
{
    return QJsonDocument::fromJson('[' + literal + ']').array().at(0).toString();
}

} // namespace

std::optional<QString> repeatedJsonKey(const QByteArray &json)
{
    // One set of keys per open object; an open array holds none.
    QVector<std::optional<QSet<QString>>> open;
    for (int i = 0; i < json.size();) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            open.append(c == '{' ? std::optional<QSet<QString>>(QSet<QString>()) : std::nullopt);
            ++i;
        } else if (c == '}' || c == ']') {
            if (!open.isEmpty())
                open.removeLast();
            ++i;
        } else if (c == '"') {
            const int end = stringEnd(json, i);
            int next = end;
            while (next < json.size() && isJsonSpace(json[next]))
                ++next;
            const bool isKey = next < json.size() && json[next] == ':';
            if (isKey && !open.isEmpty() && open.last()) {
                const QString key = decodedString(json.mid(i, end - i));
                if (open.last()->contains(key))
                    return key;
                open.last()->insert(key);
            }
            i = end;
        } else {
            ++i;
        }
    }
    return std::nullopt;
}

QString jsonQuoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1).chopped(1));
}
