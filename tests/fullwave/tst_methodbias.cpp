// The methods against the stored full-wave curves of the benchmark
// enclosures (bench/fidelity): the figures measured now must be those of
// the table the window, the command line and the documentation show, so a
// method whose output moves fails here with the figure that moved.  The
// test writes the table it measured (methodbiastable.cpp) and each method's
// Markdown table (method-bias-NAME.md) into its working folder.
#include "biasmeasure.h"

#include <methodbias.h>
#include <parameterfile.h>

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>

namespace
{

const QString fidelityDir = QStringLiteral(CALYXON_SOURCE_DIR "/bench/fidelity");

std::vector<MeasuredCase> measureEnclosure(const QString &name)
{
    QFile file(fidelityDir + "/enclosures/" + name + ".json");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    SweepRequest request;
    QString error;
    if (!applyParameterFile(request, file.readAll(), &error))
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(error));
    // Each enclosure is measured against its finest stored curve: the fine
    // preset's (real wall thickness) where it was run, else the coarse one.
    const QString fine = fidelityDir + "/curves/" + name + "-fine.csv";
    const std::optional<StoredCurve> curve = readStoredCurve(
        QFile::exists(fine) ? fine : fidelityDir + "/curves/" + name + "-coarse.csv", &error);
    if (!curve)
        qFatal("%s", qPrintable(error));
    return measureBias(request.params, *curve, name);
}

QStringList enclosureNames()
{
    QStringList names;
    for (const QString &json :
         QDir(fidelityDir + "/enclosures").entryList({QStringLiteral("*.json")}, QDir::Files))
        names << json.chopped(5);
    return names;
}

bool sameCase(const BiasCase &a, const BiasCase &b)
{
    return a.method == b.method && a.modeM == b.modeM && a.modeN == b.modeN &&
           QLatin1String(a.enclosure) == QLatin1String(b.enclosure) &&
           std::abs(a.position - b.position) < 1e-6;
}

// What differs between the stored and the measured figures, for the
// failure message; empty when they agree to the table's rounding.
QString difference(const BiasCase &stored, const BiasCase &measured)
{
    QStringList moved;
    auto compare = [&](const char *what, double was, double now, double tolerance) {
        if (!(std::abs(was - now) <= tolerance))
            moved << QStringLiteral("%1 %2 -> %3").arg(what).arg(was).arg(now);
    };
    compare("full-wave resonance (Hz)", stored.fullwaveResonance, measured.fullwaveResonance, 1);
    compare("method resonance (Hz)", stored.methodResonance, measured.methodResonance, 1);
    const char *names[] = {"below", "around", "above"};
    const BandBias *was[] = {&stored.below, &stored.around, &stored.above};
    const BandBias *now[] = {&measured.below, &measured.around, &measured.above};
    for (int i = 0; i < 3; ++i) {
        compare(qPrintable(QStringLiteral("%1 mean (dB)").arg(names[i])), was[i]->mean,
                now[i]->mean, 0.002);
        compare(qPrintable(QStringLiteral("%1 mean |difference| (dB)").arg(names[i])),
                was[i]->meanAbs, now[i]->meanAbs, 0.002);
        compare(qPrintable(QStringLiteral("%1 worst (dB)").arg(names[i])), was[i]->worst,
                now[i]->worst, 0.002);
        compare(qPrintable(QStringLiteral("%1 points").arg(names[i])), was[i]->points,
                now[i]->points, 0);
    }
    return moved.join(", ");
}

} // namespace

class MethodBiasTest : public QObject
{
    Q_OBJECT

    std::vector<MeasuredCase> m_measured;

private slots:
    void initTestCase()
    {
        for (const QString &name : enclosureNames()) {
            const std::vector<MeasuredCase> cases = measureEnclosure(name);
            m_measured.insert(m_measured.end(), cases.begin(), cases.end());
        }
        std::stable_sort(m_measured.begin(), m_measured.end(),
                         [](const MeasuredCase &a, const MeasuredCase &b) {
                             return a.figures.method < b.figures.method;
                         });
        QFile table(QStringLiteral("methodbiastable.cpp"));
        QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Text));
        table.write(biasTableSource(m_measured));
        for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
            QFile markdown(QStringLiteral("method-bias-%1.md").arg(method.commandLineName));
            QVERIFY(markdown.open(QIODevice::WriteOnly | QIODevice::Text));
            markdown.write(biasTableMarkdown(m_measured, method.index));
        }
        qInfo("measured table written to %s", qPrintable(QFileInfo(table).absoluteFilePath()));
    }

    // Every enclosure gives a case for each method it is modelled for.
    void everyEnclosureMeasured_data()
    {
        QTest::addColumn<QString>("enclosure");
        for (const QString &name : enclosureNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyEnclosureMeasured()
    {
        QFETCH(QString, enclosure);
        const auto cases =
            std::count_if(m_measured.begin(), m_measured.end(),
                          [&](const MeasuredCase &c) { return c.enclosure == enclosure; });
        QVERIFY2(cases >= 2, "fewer than two observation points or methods measured");
    }

    // The figures the program shows are the ones measured now.
    void storedTableIsMeasured()
    {
        const std::vector<BiasCase> &stored = measuredBiasCases();
        QStringList problems;
        for (const MeasuredCase &c : m_measured) {
            BiasCase measured = c.figures;
            measured.enclosure = nullptr;
            const QByteArray name = c.enclosure.toLatin1();
            measured.enclosure = name.constData();
            const auto match = std::find_if(stored.begin(), stored.end(), [&](const BiasCase &s) {
                return sameCase(s, measured);
            });
            const QString what = QStringLiteral("%1 (mode %2%3) on %4 at %5 m")
                                     .arg(shielding::findMethod(measured.method)->commandLineName)
                                     .arg(measured.modeM)
                                     .arg(measured.modeN)
                                     .arg(c.enclosure)
                                     .arg(measured.position);
            if (match == stored.end())
                problems << what + ": not in the table";
            else if (const QString moved = difference(*match, measured); !moved.isEmpty())
                problems << what + ": " + moved;
        }
        if (stored.size() != m_measured.size())
            problems << QStringLiteral("the table holds %1 cases, %2 measured")
                            .arg(stored.size())
                            .arg(m_measured.size());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A method's summary, recomputed from the cases: per band the lowest and
    // the highest of the cases' means, the mean |difference| over all their
    // points, the number of cases; a method of one chosen mode counts only
    // the cases of the mode asked; a method without a model has none.
    void summaryOfCases()
    {
        for (const shielding::MethodInfo &method : shielding::methodCatalogue()) {
            for (const MeasuredMode &mode : measuredModes) {
                const MethodBias bias = methodBias(method.index, mode.m, mode.n);
                double lowest = qInf(), highest = -qInf(), absolute = 0.0;
                int cases = 0, points = 0;
                for (const BiasCase &c : measuredBiasCases()) {
                    if (c.method != method.index || c.around.points == 0 ||
                        (takesChosenMode(method.index) && (c.modeM != mode.m || c.modeN != mode.n)))
                        continue;
                    lowest = std::min(lowest, c.around.mean);
                    highest = std::max(highest, c.around.mean);
                    absolute += c.around.meanAbs * c.around.points;
                    points += c.around.points;
                    ++cases;
                }
                QCOMPARE(bias.around.cases, cases);
                if (cases == 0)
                    continue;
                QCOMPARE(bias.around.lowest, lowest);
                QCOMPARE(bias.around.highest, highest);
                QVERIFY(std::abs(bias.around.meanAbs - absolute / points) < 1e-9);
                // |mean| can never exceed the mean |difference|.
                QVERIFY(std::max(std::abs(lowest), std::abs(highest)) <=
                        bias.around.meanAbs * cases + 1e-9);
            }
        }
        QCOMPARE(methodBias(shielding::Wamg).enclosures, 0);
        QVERIFY(methodBiasLine(shielding::Wamg).contains(QStringLiteral("не сравнивался")));
    }

    // Shi's and Po'ad's figures follow the mode: measured at TE10 and TE32,
    // different there, and not measured at any other.
    void chosenModeMethodsPerMode()
    {
        for (const shielding::MethodIndex method : {shielding::Shi, shielding::Poad}) {
            QVERIFY(takesChosenMode(method));
            const MethodBias fundamental = methodBias(method, 1, 0);
            const MethodBias standard = methodBias(method, 3, 2);
            QVERIFY(fundamental.cases > 0 && standard.cases > 0);
            QVERIFY(fundamental.around.meanAbs != standard.around.meanAbs);
            QVERIFY(methodBiasLine(method, 1, 0).startsWith(QStringLiteral("при моде TE10")));
            QCOMPARE(methodBias(method, 2, 1).cases, 0);
            QVERIFY2(methodBiasLine(method, 2, 1).contains(QStringLiteral("не сравнивался")),
                     qPrintable(methodBiasLine(method, 2, 1)));
        }
        QVERIFY(!takesChosenMode(shielding::Robinson));
        QCOMPARE(methodBias(shielding::Robinson, 1, 0).cases,
                 methodBias(shielding::Robinson, 3, 2).cases);
    }
};

QTEST_GUILESS_MAIN(MethodBiasTest)
#include "tst_methodbias.moc"
