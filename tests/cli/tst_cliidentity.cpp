// What the programs say they are, and the language they start in when no
// --language is given: the user's, from the environment, as any Linux tool.
#include "clirunner.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace
{

// The release the Debian changelog names last: "calyxon (1.9) unstable; ...".
QString changelogVersion()
{
    QFile changelog(QStringLiteral(CHANGELOG));
    if (!changelog.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^calyxon \\(([^)]+)\\)"))
            .match(QString::fromUtf8(changelog.readLine()));
    return match.captured(1);
}

QProcessEnvironment environmentWith(const QString &language, const QString &all,
                                    const QString &messages, const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList names = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const QStringList values = {language, all, messages, lang};
    for (int i = 0; i < names.size(); ++i) {
        if (values[i].isEmpty())
            environment.remove(names[i]);
        else
            environment.insert(names[i], values[i]);
    }
    return environment;
}

} // namespace

class CliIdentityTest : public QObject
{
    Q_OBJECT
private slots:
    void versionIsTheChangelogs_data();
    void versionIsTheChangelogs();
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
};

void CliIdentityTest::versionIsTheChangelogs_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("command line, long")
        << QStringLiteral(CALYXON_CLI) << "calyxon-cli" << QStringList{"--version"};
    QTest::newRow("command line, short")
        << QStringLiteral(CALYXON_CLI) << "calyxon-cli" << QStringList{"-v"};
    QTest::newRow("window") << QStringLiteral(CALYXON_WINDOW) << "calyxon"
                            << QStringList{"--version"};
}

void CliIdentityTest::versionIsTheChangelogs()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    const QString version = changelogVersion();
    QVERIFY(!version.isEmpty());
    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(-1));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
             name + QLatin1Char(' ') + version);
}

// A refused parameter's reason, in the language the run chose.
void CliIdentityTest::languageFollowsTheEnvironment_data()
{
    QTest::addColumn<QStringList>("variables"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QString>("reason");
    const QString russian = QStringLiteral("Нижняя частота должна быть меньше верхней");
    const QString english = QStringLiteral("The lowest frequency must be below the highest");
    const QString french = QStringLiteral("La fréquence minimale doit être inférieure");
    QTest::newRow("LANG English") << QStringList{"", "", "", "en_US.UTF-8"} << english;
    QTest::newRow("LANG French, no country") << QStringList{"", "", "", "fr"} << french;
    QTest::newRow("LANG Canadian French") << QStringList{"", "", "", "fr_CA.UTF-8"} << french;
    QTest::newRow("LANG Russian") << QStringList{"", "", "", "ru_RU.UTF-8"} << russian;
    QTest::newRow("nothing set") << QStringList{"", "", "", ""} << russian;
    QTest::newRow("C locale") << QStringList{"", "", "", "C.UTF-8"} << russian;
    QTest::newRow("a language not spoken") << QStringList{"", "", "", "de_DE.UTF-8"} << russian;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"", "", "fr_FR.UTF-8", "en_US.UTF-8"} << french;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"", "en_GB.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"} << english;
    QTest::newRow("LANGUAGE list, first spoken one")
        << QStringList{"de:fr:en", "", "", "de_DE.UTF-8"} << french;
    QTest::newRow("\"french\" is not English")
        << QStringList{"", "", "", "enx_US.UTF-8"} << russian;
}

void CliIdentityTest::languageFollowsTheEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, reason);
    const CommandRun run =
        runCommand({"--set", "fMinVal=2e9"},
                   environmentWith(variables[0], variables[1], variables[2], variables[3]));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.standardError).contains(reason), run.standardError);
}

QTEST_GUILESS_MAIN(CliIdentityTest)
#include "tst_cliidentity.moc"
