#include "filemode.h"

#include <filedata.h>

#include <QDebug>
#include <QFile>
#include <QTextStream>
#include <cmath>

double unitFactorFor(int funcValS)
{
    switch (funcValS) {
    case 1:
        return 1e6;
    case 2:
        return 1e9;
    default:
        return 1.0;
    }
}

bool readDataFile(const QString &path, QVector<DataLine> &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        if (line.contains(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2)
            continue;
        // toDouble gives 0 for text that is no number, as the format wants.
        lines.append({fields[0].toDouble(), fields[1].toDouble()});
    }
    return true;
}

int evaluateDataFile(const SweepRequest &request, const QVector<DataLine> &lines,
                     SurfacePoints &points)
{
    const shielding::MethodParameters &p = request.params;
    const double step = positionStep(request);
    if (!(request.pstepVal > 0.0) || !std::isfinite(step)) {
        qDebug() << "No observation points: the number of points" << request.pstepVal
                 << "gives the position step" << step;
        return 0;
    }
    const double unitFactor = unitFactorFor(request.funcValS);
    int appended = 0;
    for (double x = p.pVal; x <= p.dVal; x += step) {
        for (const DataLine &line : lines) {
            const double se =
                shielding::fileSE(p.aVal, p.dVal, x, line.frequency, unitFactor, line.value);
            points.append({line.frequency * unitFactor, se, x});
            ++appended;
        }
        // pVal == dVal gives a zero step: that single position is all.
        if (!(x + step > x))
            break;
    }
    return appended;
}
