#include "biasmeasure.h"

#include <constants.h>
#include <dispatch.h>
#include <enclosuremodel.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <limits>

namespace
{

const double missing = std::numeric_limits<double>::quiet_NaN();

// The empty box's lowest resonance, TE101 (a across, d deep).
double lowestBoxResonance(const shielding::MethodParameters &p)
{
    return 0.5 * shielding::speedOfLight * std::hypot(1.0 / p.aVal, 1.0 / p.dVal);
}

// The frequency of the lowest finite SE between `from` and `to`.
double resonanceOf(const std::vector<double> &frequencies, const std::vector<double> &se,
                   double from, double to)
{
    double best = missing;
    double lowest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (frequencies[i] < from || frequencies[i] > to || !std::isfinite(se[i]))
            continue;
        if (se[i] < lowest) {
            lowest = se[i];
            best = frequencies[i];
        }
    }
    return best;
}

std::size_t pointNearest(const std::vector<double> &positions, double position)
{
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        if (std::abs(positions[i] - position) < std::abs(positions[nearest] - position))
            nearest = i;
    return nearest;
}

void addDifference(BandBias &band, double difference)
{
    band.mean += difference;
    band.meanAbs += std::abs(difference);
    if (band.points == 0 || std::abs(difference) > std::abs(band.worst))
        band.worst = difference;
    ++band.points;
}

// The apertures and the probes the full-wave check gives the method.
std::optional<fullwave::EnclosureModel> modelOf(shielding::MethodParameters params, int method,
                                                const StoredCurve &curve)
{
    params.funcVal = method;
    return fullwave::buildEnclosureModel(params, curve.positions, curve.frequencies,
                                         fullwave::Preset::Coarse, fullwave::ModelChoice::Whole)
        .model;
}

bool sameEnclosure(const fullwave::EnclosureModel &a, const fullwave::EnclosureModel &b)
{
    if (a.probeX != b.probeX || a.probeY != b.probeY || a.apertures.size() != b.apertures.size())
        return false;
    for (std::size_t i = 0; i < a.apertures.size(); ++i) {
        const fullwave::ApertureRect &p = a.apertures[i];
        const fullwave::ApertureRect &q = b.apertures[i];
        if (p.x0 != q.x0 || p.x1 != q.x1 || p.y0 != q.y0 || p.y1 != q.y1)
            return false;
    }
    return true;
}

QByteArray number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

QByteArray band(const BandBias &b)
{
    return "{" + number(b.mean, 3) + ", " + number(b.meanAbs, 3) + ", " + number(b.worst, 3) +
           ", " + QByteArray::number(b.points) + "}";
}

QByteArray markdownBand(const BandBias &b)
{
    if (b.points == 0)
        return "—";
    return (b.mean > 0 ? "+" : "") + number(b.mean, 1) + " (abs " + number(b.meanAbs, 1) +
           ", worst " + (b.worst > 0 ? "+" : "") + number(b.worst, 1) + ")";
}

// The cases of one method with its parameters p at every observation point
// of the curve.
void measureMethod(const shielding::MethodParameters &p, shielding::MethodIndex method,
                   const MeasuredMode &mode, const StoredCurve &curve, const QString &enclosure,
                   double f101, std::vector<MeasuredCase> &cases)
{
    shielding::MethodWorkspace workspace;
    shielding::IterationCount iterations = 0;
    std::vector<std::vector<double>> methodSE;
    for (const double x : curve.positions) {
        std::vector<double> se(curve.frequencies.size());
        for (std::size_t i = 0; i < se.size(); ++i)
            se[i] = shielding::evaluateShielding(2 * method + 1, curve.frequencies[i], x, p,
                                                 iterations, workspace)
                        .electric;
        methodSE.push_back(se);
    }
    // The first resonance of the enclosure, seen at the point nearest
    // mid-depth: near the aperture its dip drowns in the aperture's field.
    const std::size_t middle = pointNearest(curve.positions, 0.5 * p.dVal);
    const double fullwaveResonance =
        resonanceOf(curve.frequencies, curve.se[middle], 0.5 * f101, 1.2 * f101);
    const double methodResonance =
        resonanceOf(curve.frequencies, methodSE[middle], 0.5 * f101, 1.2 * f101);
    for (std::size_t at = 0; at < curve.positions.size(); ++at) {
        const std::vector<double> &se = methodSE[at];
        const std::vector<double> &full = curve.se[at];
        MeasuredCase c{{method,
                        mode.m,
                        mode.n,
                        nullptr,
                        nullptr,
                        curve.positions[at],
                        fullwaveResonance,
                        methodResonance,
                        {},
                        {},
                        {}},
                       enclosure,
                       curve.made};
        const double f1 = c.figures.fullwaveResonance;
        for (std::size_t i = 0; i < se.size(); ++i) {
            if (!std::isfinite(full[i]) || !std::isfinite(se[i]))
                continue;
            const double f = curve.frequencies[i];
            BandBias &b = f < firstBandEnd * f1    ? c.figures.below
                          : f < secondBandEnd * f1 ? c.figures.around
                                                   : c.figures.above;
            addDifference(b, se[i] - full[i]);
        }
        for (BandBias *b : {&c.figures.below, &c.figures.around, &c.figures.above})
            if (b->points > 0) {
                b->mean /= b->points;
                b->meanAbs /= b->points;
            }
        cases.push_back(c);
    }
}

} // namespace

std::optional<StoredCurve> readStoredCurve(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + ": " + file.errorString();
        return std::nullopt;
    }
    StoredCurve curve;
    QTextStream in(&file);
    static const QRegularExpression made(QStringLiteral("preset (\\w+), model (\\w+)"));
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith('#')) {
            const QRegularExpressionMatch m = made.match(line);
            if (m.hasMatch())
                curve.made = m.captured(1) + ", " + m.captured(2);
            continue;
        }
        const QStringList cells = line.split(',');
        if (header) {
            for (int i = 1; i < cells.size(); ++i)
                curve.positions.push_back(cells[i].section('@', 1).toDouble());
            curve.se.resize(curve.positions.size());
            header = false;
            continue;
        }
        if (cells.size() != int(curve.positions.size()) + 1) {
            *error = path + ": a line of " + QString::number(cells.size()) + " cells: " + line;
            return std::nullopt;
        }
        curve.frequencies.push_back(cells[0].toDouble());
        for (std::size_t i = 0; i < curve.positions.size(); ++i) {
            bool ok = false;
            const double se = cells[int(i) + 1].toDouble(&ok);
            curve.se[i].push_back(ok ? se : missing);
        }
    }
    if (curve.made.isEmpty() || curve.positions.empty() || curve.frequencies.empty()) {
        *error = path + ": no preset, observation points or frequencies";
        return std::nullopt;
    }
    return curve;
}

std::vector<MeasuredCase> measureBias(const shielding::MethodParameters &params,
                                      const StoredCurve &curve, const QString &enclosure)
{
    std::vector<MeasuredCase> cases;
    const std::optional<fullwave::EnclosureModel> simulated =
        modelOf(params, params.funcVal, curve);
    const shielding::MethodInfo *own = shielding::findMethod(params.funcVal);
    if (!simulated || !own)
        return cases;
    const double f101 = lowestBoxResonance(params);
    for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
        if (method.kind != own->kind)
            continue;
        const std::optional<fullwave::EnclosureModel> seen = modelOf(params, method.index, curve);
        if (!seen || !sameEnclosure(*seen, *simulated))
            continue;
        // A method of one chosen mode at each measured mode, the others once.
        std::vector<MeasuredMode> modes{{0, 0}};
        if (takesChosenMode(method.index))
            modes.assign(std::begin(measuredModes), std::end(measuredModes));
        for (const MeasuredMode &mode : modes) {
            shielding::MethodParameters p = params;
            p.funcVal = method.index;
            if (mode.m > 0 || mode.n > 0) {
                p.mVal = mode.m;
                p.nVal = mode.n;
            }
            measureMethod(p, method.index, mode, curve, enclosure, f101, cases);
        }
    }
    return cases;
}

QByteArray biasTableSource(const std::vector<MeasuredCase> &cases)
{
    QByteArray out =
        "// The methods measured against the full-wave curves of bench/fidelity: written by\n"
        "// test_methodbias from the stored curves (method, its chosen mode m, n or 0, 0,\n"
        "// enclosure, curve, position m,\n"
        "// full-wave and method first resonance Hz, then {mean dB, mean |difference| dB, worst\n"
        "// dB, points} below,\n"
        "// around and above the first resonance).  Copy its new output here when a method\n"
        "// or a curve changes.\n"
        "#include \"methodbias.h\"\n\n"
        "const std::vector<BiasCase> &measuredBiasCases()\n{\n"
        "    using namespace shielding;\n"
        "    // clang-format off\n"
        "    static const std::vector<BiasCase> cases = {\n";
    for (const MeasuredCase &c : cases) {
        const BiasCase &f = c.figures;
        out += "        {MethodIndex(" + QByteArray::number(int(f.method)) + "), " +
               QByteArray::number(f.modeM) + ", " + QByteArray::number(f.modeN) + ", \"" +
               c.enclosure.toUtf8() + "\", \"" + c.curve.toUtf8() + "\", " + number(f.position, 4) +
               ", " + number(f.fullwaveResonance, 0) + ", " + number(f.methodResonance, 0) + ", " +
               band(f.below) + ", " + band(f.around) + ", " + band(f.above) + "}, // " +
               QByteArray(shielding::findMethod(f.method)->commandLineName) + "\n";
    }
    out += "    };\n    // clang-format on\n    return cases;\n}\n";
    return out;
}

QByteArray biasTableMarkdown(const std::vector<MeasuredCase> &cases, shielding::MethodIndex method)
{
    QByteArray out = "| enclosure | full-wave curve | point | first resonance: full-wave, method "
                     "| below | around | above |\n|---|---|---|---|---|---|---|\n";
    if (takesChosenMode(method))
        out = "| mode " + out + "|---";
    for (const MeasuredCase &c : cases) {
        const BiasCase &f = c.figures;
        if (f.method != method)
            continue;
        const double shift =
            100.0 * (f.methodResonance - f.fullwaveResonance) / f.fullwaveResonance;
        if (takesChosenMode(method))
            out += "| TE" + QByteArray::number(f.modeM) + QByteArray::number(f.modeN) + " ";
        out += "| " + c.enclosure.toUtf8() + " | " + c.curve.toUtf8() + " | " +
               number(1e3 * f.position, 1) + " mm | " + number(f.fullwaveResonance / 1e6, 1) +
               " MHz, " + number(f.methodResonance / 1e6, 1) + " MHz (" + (shift > 0 ? "+" : "") +
               number(shift, 1) + " %) | " + markdownBand(f.below) + " | " +
               markdownBand(f.around) + " | " + markdownBand(f.above) + " |\n";
    }
    return out;
}
