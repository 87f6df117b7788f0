#include "curvescsv.h"

#include "csvfile.h"

#include <checkedsavefile.h>

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <map>

namespace
{

QByteArray quotedName(const QString &name)
{
    QByteArray text = name.toUtf8();
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

} // namespace

QByteArray curvesCsvText(const QVector<NamedCurve> &curves)
{
    QByteArray text("frequency_hz");
    for (const NamedCurve &named : curves)
        text += ',' + quotedName(named.name);
    text += '\n';

    // Each row's cells by curve; a frequency that a curve holds twice keeps
    // its first value.
    std::map<double, QVector<QByteArray>> rows;
    for (int column = 0; column < curves.size(); ++column) {
        const Curve &curve = curves[column].curve;
        const int count = std::min(curve.frequencies.size(), curve.values.size());
        for (int k = 0; k < count; ++k) {
            QVector<QByteArray> &cells = rows[curve.frequencies[k]];
            cells.resize(curves.size());
            if (cells[column].isEmpty())
                cells[column] = csvNumber(curve.values[k]);
        }
    }
    for (const auto &[frequency, cells] : rows) {
        text += csvNumber(frequency);
        for (const QByteArray &cell : cells)
            text += ',' + cell;
        text += '\n';
    }
    return text;
}

QString curveColumnName(const QString &key)
{
    QString name = key;
    if (name == QLatin1String("live"))
        name = QStringLiteral("result");
    else if (name.startsWith(QLatin1String("method_")))
        name.remove(0, int(std::strlen("method_")));
    // "snapshot1" -> "snapshot_1": a number after a word stands apart.
    name.replace(QRegularExpression(QStringLiteral("(?<=[A-Za-z])(?=[0-9]+$)")),
                 QStringLiteral("_"));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return name + QLatin1String("_se_db");
}

bool writeCurvesCsvFile(const QString &path, const QVector<NamedCurve> &curves, QString *error)
{
    return writeWholeFile(path, curvesCsvText(curves), error);
}
