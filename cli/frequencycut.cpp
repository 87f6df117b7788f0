#include "frequencycut.h"

#include "csvfile.h"
#include "curvestyle.h"
#include "plotcurves.h"
#include "secondaxis.h"

#include <cmath>

Failure cutFrequencyProblem(const SweepRequest &request, double frequency)
{
    const double low = request.params.fMinVal;
    const double high = request.params.fMaxVal;
    if (frequency >= low && frequency <= high)
        return Failure::none();
    return {ExitBadInput,
            QStringLiteral("--at-frequency: %1 Hz lies outside the sweep, %2 to %3 Hz (fMinVal "
                           "to fMaxVal)")
                .arg(frequency, 0, 'g', 6)
                .arg(low, 0, 'g', 6)
                .arg(high, 0, 'g', 6)};
}

QString cutText(const QString &parameter, double asked, double used)
{
    return QStringLiteral("SE against %1 at %2 MHz (the computed frequency nearest %3 Hz)")
        .arg(parameter)
        .arg(used / 1e6, 0, 'g', 9)
        .arg(asked, 0, 'g', 9);
}

QByteArray cutCsvText(const QString &parameter, double frequency, const Curve &formula,
                      const Curve *fullwave)
{
    QByteArray text = "frequency_hz,se_db";
    if (fullwave)
        text += ",fullwave_se_db";
    text += ',' + parameter.toUtf8() + '\n';
    for (int k = 0; k < formula.values.size(); ++k) {
        text += csvNumber(frequency) + ',' + csvNumber(formula.values[k]);
        if (fullwave) {
            text += ',';
            if (k < fullwave->values.size() && std::isfinite(fullwave->values[k]))
                text += csvNumber(fullwave->values[k]);
        }
        text += ',' + csvNumber(formula.frequencies[k]) + '\n';
    }
    return text;
}

void setCutCurves(PlotCurves &rows, const QString &parameter, const Curve &formula,
                  const Curve *fullwave)
{
    rows.setXTitle(secondAxisTitle(parameter));
    // A lone curve needs no legend, so no name.
    rows.setCurve(PlotCurves::ShownCurve, fullwave ? formulaCurveLabel() : QString(), formula);
    if (fullwave)
        rows.setCurve(PlotCurves::FullwaveCurve, fullwaveCurveLabel(), *fullwave);
}
