// Every option and every --set reaches the controller, and from there the
// calculation thread's request, with exactly the value given.
#include "commandline.h"
#include "configurecontroller.h"
#include "parametertable.h"
#include "sweepcontroller.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace
{

// Exact equality: QVariant's own comparison of doubles is fuzzy.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (actual.userType() != expected.userType())
        return false;
    if (expected.userType() == QMetaType::Double)
        return actual.toDouble() == expected.toDouble();
    return actual == expected;
}

QString describe(const QVariant &actual, const QVariant &expected)
{
    return QStringLiteral("actual %1 (%2), expected %3 (%4)")
        .arg(actual.toString(), actual.typeName(), expected.toString(), expected.typeName());
}

} // namespace

class CliOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyParameterIsDescribed();
    void setReachesTheSweep_data();
    void setReachesTheSweep();
    void optionsReachTheController_data();
    void optionsReachTheController();

private:
    QTemporaryDir m_dir;
};

void CliOptionsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile parameters(m_dir.filePath("vessik.json"));
    QVERIFY(parameters.open(QIODevice::WriteOnly));
    parameters.write(R"({"format": "calyxon-parameters", "version": 1,
                         "parameters": {"funcVal": 3, "aVal": 0.4}})");
}

// Every row of the table is a property of the controller of the row's type
// with a meaning for the help, and the controller has no other writable
// property besides the four that choose how results are shown.
void CliOptionsTest::everyParameterIsDescribed()
{
    const SweepController controller;
    for (const ParameterRow &parameter : parameterTable()) {
        const QVariant value = controller.property(parameter.name);
        QVERIFY2(value.isValid(), parameter.name);
        QCOMPARE(value.userType(), parameter.type);
        QVERIFY2(*parameter.meaning, parameter.name);
    }
    const QMetaObject &meta = SweepController::staticMetaObject;
    QStringList others;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.isWritable() && !findParameter(property.name()))
            others.append(property.name());
    }
    QCOMPARE(others, (QStringList{"selfP", "cutFrequency", "selectedPosition", "locale"}));
}

void CliOptionsTest::setReachesTheSweep_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    const QList<std::tuple<const char *, const char *, QVariant>> table = {
        {"aVal=0.31", "aVal", 0.31},
        {"bVal=0.125", "bVal", 0.125},
        {"dVal=0.29", "dVal", 0.29},
        {"tVal=2e-3", "tVal", 0.002},
        {"sigmaVal=5.8E7", "sigmaVal", 58000000.0},
        {"wVal=0.01", "wVal", 0.01},
        {"lVal=0.02", "lVal", 0.02},
        {"xVal=0.1", "xVal", 0.1},
        {"yVal=0.05", "yVal", 0.05},
        {"mapVal=5", "mapVal", 5.0},
        {"napVal=2", "napVal", 2.0},
        {"dhVal=0.025", "dhVal", 0.025},
        {"dvVal=0.03", "dvVal", 0.03},
        {"rVal=0.2", "rVal", 0.2},
        {"hVal=0.4", "hVal", 0.4},
        {"apVal=0.05", "apVal", 0.05},
        {"fMinVal=2000000", "fMinVal", 2e6},
        {"fMaxVal=1.5e9", "fMaxVal", 1.5e9},
        {"nPointsVal=3", "nPointsVal", 3.0},
        {"pVal=0.16", "pVal", 0.16},
        {"pstepVal=2", "pstepVal", 2.0},
        {"nVal=1", "nVal", 1.0},
        {"mVal=-2", "mVal", -2.0},
        {"integralVal=20", "integralVal", 20.0},
        {"RungeVal=true", "RungeVal", true},
        {"funcVal=5", "funcVal", 5},
        {"funcValS=2", "funcValS", 2},
        {"file=measured se.txt", "file", QStringLiteral("measured se.txt")},
        {"fileBool=1", "fileBool", true},
        {"selType=3", "selType", 3},
    };
    for (const auto &[assignment, name, expected] : table)
        QTest::newRow(assignment) << QString(assignment) << QString(name) << expected;
}

void CliOptionsTest::setReachesTheSweep()
{
    QFETCH(QString, assignment);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);

    CommandLine commandLine;
    // A small sweep keeps every row quick; the row's own --set comes last.
    QVERIFY(!commandLine
                 .parse({"calyxon-cli", "--set", "nPointsVal=2", "--set", "pstepVal=1", "--set",
                         assignment})
                 .failed());
    CliCalculation calculation;
    const Failure failure = configureCalculation(calculation, commandLine.options());
    QVERIFY2(!failure.failed(), qPrintable(failure.message));
    const QVariant stored = findParameter(name)->read(calculation.request);
    QVERIFY2(sameValue(stored, expected), qPrintable(describe(stored, expected)));
}

void CliOptionsTest::optionsReachTheController_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("method by name") << QStringList{"--method", "shi"} << "funcVal" << QVariant(1);
    QTest::newRow("method in capitals")
        << QStringList{"--method", "NIE-ARRAY"} << "funcVal" << QVariant(7);
    QTest::newRow("method by index") << QStringList{"--method", "8"} << "funcVal" << QVariant(8);
    QTest::newRow("data file mode")
        << QStringList{"--data-file", "m.txt"} << "fileBool" << QVariant(true);
    QTest::newRow("data file path")
        << QStringList{"--data-file", "m.txt"} << "file" << QVariant(QStringLiteral("m.txt"));
    QTest::newRow("unit MHz") << QStringList{"--unit", "MHz"} << "funcValS" << QVariant(1);
    QTest::newRow("unit ghz") << QStringList{"--unit", "ghz"} << "funcValS" << QVariant(2);
    QTest::newRow("locale") << QStringList{"--locale", "en_US"} << "locale"
                            << QVariant(QStringLiteral("en_US"));
    QTest::newRow("--set after --method")
        << QStringList{"--set", "funcVal=2", "--method", "shi"} << "funcVal" << QVariant(2);
    QTest::newRow("last --set wins")
        << QStringList{"--set", "aVal=0.4", "--set", "aVal=0.5"} << "aVal" << QVariant(0.5);
    QTest::newRow("parameter file")
        << QStringList{"--params", "@/vessik.json"} << "aVal" << QVariant(0.4);
    QTest::newRow("--method after parameter file")
        << QStringList{"--method", "wamg", "--params", "@/vessik.json"} << "funcVal" << QVariant(8);
}

void CliOptionsTest::optionsReachTheController()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    arguments.replaceInStrings("@", m_dir.path());
    arguments.prepend("calyxon-cli");

    CommandLine commandLine;
    QVERIFY(!commandLine.parse(arguments).failed());
    CliCalculation calculation;
    const Failure failure = configureCalculation(calculation, commandLine.options());
    QVERIFY2(!failure.failed(), qPrintable(failure.message));
    const ParameterRow *parameter = findParameter(name);
    const QVariant stored =
        parameter ? parameter->read(calculation.request) : QVariant(calculation.locale);
    QVERIFY2(sameValue(stored, expected), qPrintable(describe(stored, expected)));
}

QTEST_GUILESS_MAIN(CliOptionsTest)
#include "tst_clioptions.moc"
