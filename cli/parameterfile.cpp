#include "parameterfile.h"

#include "parametertable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>
#include <cmath>
#include <limits>

namespace
{

const QString formatName = QStringLiteral("calyxon-parameters");
// Raised whenever a name or the meaning of a value changes, so that an
// older reader refuses a file it would misread.
const int formatVersion = 1;

QJsonValue jsonValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Bool:
        return value.toBool();
    default:
        return value.toString();
    }
}

// The value in the property's own type, or an invalid QVariant when the
// JSON value is of another kind.
QVariant propertyValue(const QMetaProperty &property, const QJsonValue &json)
{
    switch (property.userType()) {
    case QMetaType::Double:
        if (json.isDouble())
            return json.toDouble();
        break;
    case QMetaType::Int:
        if (json.isDouble() && json.toDouble() == std::trunc(json.toDouble()) &&
            std::abs(json.toDouble()) <= std::numeric_limits<int>::max())
            return json.toInt();
        break;
    case QMetaType::Bool:
        if (json.isBool())
            return json.toBool();
        break;
    case QMetaType::QString:
        if (json.isString())
            return json.toString();
        break;
    }
    return {};
}

QString expectedKind(const QMetaProperty &property)
{
    switch (property.userType()) {
    case QMetaType::Double:
        return QStringLiteral("a number");
    case QMetaType::Int:
        return QStringLiteral("a whole number");
    case QMetaType::Bool:
        return QStringLiteral("true or false");
    default:
        return QStringLiteral("a string");
    }
}

} // namespace

QByteArray parameterFileContents(const QObject &controller)
{
    QJsonObject parameters;
    for (const QMetaProperty &property : parameterProperties())
        parameters.insert(QLatin1String(property.name()), jsonValue(property.read(&controller)));
    QJsonObject document;
    document.insert(QStringLiteral("format"), formatName);
    document.insert(QStringLiteral("version"), formatVersion);
    document.insert(QStringLiteral("parameters"), parameters);
    return QJsonDocument(document).toJson();
}

bool applyParameterFile(QObject &controller, const QByteArray &contents, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not valid JSON at offset %1: %2")
                     .arg(parseError.offset)
                     .arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != formatName) {
        *error = QStringLiteral("not a parameter file (\"format\" is not \"%1\")").arg(formatName);
        return false;
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (version.toDouble() != formatVersion) {
        const QString given =
            version.isUndefined() ? QStringLiteral("(none)") : version.toVariant().toString();
        *error = QStringLiteral("format version %1 is not supported (this program reads %2)")
                     .arg(given)
                     .arg(formatVersion);
        return false;
    }
    const QJsonValue parameters = root.value(QStringLiteral("parameters"));
    if (!parameters.isObject()) {
        *error = QStringLiteral("\"parameters\" is missing or not an object");
        return false;
    }

    QVector<QPair<QMetaProperty, QVariant>> values;
    const QJsonObject named = parameters.toObject();
    for (auto it = named.constBegin(); it != named.constEnd(); ++it) {
        const QMetaProperty property = parameterProperty(it.key());
        if (!property.isValid()) {
            *error = QStringLiteral("unknown parameter \"%1\"").arg(it.key());
            return false;
        }
        const QVariant value = propertyValue(property, it.value());
        if (!value.isValid()) {
            *error = QStringLiteral("%1 must be %2").arg(it.key(), expectedKind(property));
            return false;
        }
        values.append({property, value});
    }
    for (const auto &[property, value] : values)
        property.write(&controller, value);
    return true;
}
