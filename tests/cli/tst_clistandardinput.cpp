// "-" for an input file reads standard input: the same run as from the
// file itself, whatever the bytes come through (a pipe here).
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{

struct Outcome {
    int exitCode = -1;
    QByteArray output;
    QByteArray error;
};

Outcome run(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral(CALYXON_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    Outcome outcome;
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit) {
        outcome.exitCode = process.exitCode();
        outcome.output = process.readAllStandardOutput();
        outcome.error = process.readAllStandardError();
    }
    return outcome;
}

} // namespace

class CliStandardInputTest : public QObject
{
    Q_OBJECT
private slots:
    void inputFromStandardInputIsTheFilesRun_data();
    void inputFromStandardInputIsTheFilesRun();
    void refusals_data();
    void refusals();
};

void CliStandardInputTest::inputFromStandardInputIsTheFilesRun_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("parameter file")
        << "--params"
        << QByteArray(R"({"format": "calyxon-parameters", "version": 1,)"
                      R"( "parameters": {"aVal": 0.25, "lVal": 0.05, "pstepVal": 2}})")
        << QStringList{"--csv", "-"};
    QTest::newRow("data file") << "--data-file" << QByteArray("1e8\t0.01\n2e8\t0.02\n5e8\t0.5\n")
                               << QStringList{"--csv", "-"};
}

void CliStandardInputTest::inputFromStandardInputIsTheFilesRun()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, outputs);
    QTemporaryDir dir;
    const QString path = dir.filePath("input");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();

    const Outcome fromFile = run(QStringList{option, path} + outputs, {});
    const Outcome fromStream = run(QStringList{option, "-"} + outputs, contents);
    QCOMPARE(fromFile.exitCode, 0);
    QCOMPARE(fromStream.exitCode, 0);
    QVERIFY(fromFile.output.count('\n') > 2);
    QCOMPARE(fromStream.output, fromFile.output);
}

void CliStandardInputTest::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("two inputs from one stream")
        << QStringList{"--params", "-", "--data-file", "-"} << QByteArray("{}") << 2
        << "only one input can come from standard input (-)";
    QTest::newRow("nothing on the stream")
        << QStringList{"--params", "-", "--csv", "-"} << QByteArray() << 2 << "calyxon-cli: -: ";
    QTest::newRow("not JSON") << QStringList{"--params", "-", "--csv", "-"}
                              << QByteArray("aVal=0.3\n") << 2 << "calyxon-cli: -: ";
}

void CliStandardInputTest::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Outcome outcome = run(arguments, input);
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY(outcome.output.isEmpty());
    QVERIFY2(QString::fromUtf8(outcome.error).contains(message), outcome.error);
}

QTEST_GUILESS_MAIN(CliStandardInputTest)
#include "tst_clistandardinput.moc"
