#include "parameterfile.h"

#include "jsonkeys.h"
#include "parametertable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaType>

#include <QJsonArray>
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

// The value in the parameter's own type, or an invalid QVariant when the
// JSON value is of another kind.
QVariant parameterValue(const ParameterRow &parameter, const QJsonValue &json)
{
    switch (parameter.type) {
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

QString expectedKind(const ParameterRow &parameter)
{
    switch (parameter.type) {
    case QMetaType::Double:
        return QCoreApplication::translate("ParameterFile", "число");
    case QMetaType::Int:
        return QCoreApplication::translate("ParameterFile", "целое число");
    case QMetaType::Bool:
        return QCoreApplication::translate("ParameterFile", "true или false");
    default:
        return QCoreApplication::translate("ParameterFile", "строка");
    }
}

} // namespace

QByteArray parameterFileContents(const SweepRequest &request)
{
    QJsonObject parameters;
    for (const ParameterRow &parameter : parameterTable())
        parameters.insert(QLatin1String(parameter.name), jsonValue(parameter.read(request)));
    QJsonObject document;
    document.insert(QStringLiteral("format"), formatName);
    document.insert(QStringLiteral("version"), formatVersion);
    document.insert(QStringLiteral("parameters"), parameters);
    return QJsonDocument(document).toJson();
}

// The messages are in the interface's language (the window's line and
// calyxon-cli --language), Qt's JSON reader's reason too.
bool applyParameterFile(SweepRequest &request, const QByteArray &contents, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error =
            QCoreApplication::translate("ParameterFile", "файл не в формате JSON (позиция %1: %2)")
                .arg(parseError.offset)
                .arg(parseError.errorString());
        return false;
    }
    if (const std::optional<QString> key = repeatedJsonKey(contents)) {
        *error = QCoreApplication::translate("ParameterFile", "%1 задан больше одного раза")
                     .arg(jsonQuoted(*key));
        return false;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != formatName) {
        *error = QCoreApplication::translate("ParameterFile",
                                             "это не файл параметров (\"format\" не \"%1\")")
                     .arg(formatName);
        return false;
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    // "1" in quotes would otherwise be told that version 1 is not version 1.
    if (!version.isUndefined() && !version.isDouble()) {
        *error = QCoreApplication::translate(
                     "ParameterFile", "версия формата %1 не число; запишите её как %2, без кавычек")
                     .arg(QString::fromUtf8(QJsonDocument(QJsonArray{version})
                                                .toJson(QJsonDocument::Compact)
                                                .mid(1)
                                                .chopped(1)))
                     .arg(formatVersion);
        return false;
    }
    if (version.toDouble() != formatVersion) {
        const QString given = version.isUndefined()
                                  ? QCoreApplication::translate("ParameterFile", "(нет)")
                                  : version.toVariant().toString();
        *error =
            QCoreApplication::translate(
                "ParameterFile", "версия формата %1 не поддерживается (программа читает версию %2)")
                .arg(given)
                .arg(formatVersion);
        return false;
    }
    const QJsonValue parameters = root.value(QStringLiteral("parameters"));
    if (!parameters.isObject()) {
        *error =
            QCoreApplication::translate("ParameterFile", "\"parameters\" нет или это не объект");
        return false;
    }

    QVector<QPair<const ParameterRow *, QVariant>> values;
    const QJsonObject named = parameters.toObject();
    for (auto it = named.constBegin(); it != named.constEnd(); ++it) {
        const ParameterRow *parameter = findParameter(it.key());
        if (!parameter) {
            *error = QCoreApplication::translate("ParameterFile", "неизвестный параметр %1")
                         .arg(jsonQuoted(it.key()));
            return false;
        }
        const QVariant value = parameterValue(*parameter, it.value());
        if (!value.isValid()) {
            *error = QCoreApplication::translate("ParameterFile", "%1: ожидается %2")
                         .arg(it.key(), expectedKind(*parameter));
            return false;
        }
        values.append({parameter, value});
    }
    for (const auto &[parameter, value] : values)
        parameter->write(request, value);
    return true;
}

QString unreadableParameterFileReason(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("ParameterFile", "файла нет");
    if (file.isDir())
        return QCoreApplication::translate("ParameterFile", "это папка, а не файл");
    if (!file.isReadable())
        return QCoreApplication::translate("ParameterFile", "нет права читать файл");
    return QCoreApplication::translate("ParameterFile", "файл не открывается");
}
