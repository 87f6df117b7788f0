#include "curvescsv.h"

#include "csvfile.h"

#include <QSaveFile>
#include <algorithm>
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

QByteArray csvText(const QVector<NamedCurve> &curves)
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

} // namespace

bool writeCurvesCsvFile(const QString &path, const QVector<NamedCurve> &curves, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray text = csvText(curves);
    if (file.write(text) != text.size() || !file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
