#include "hzformatter.h"

#include <QSignalSpy>
#include <QtDataVisualization/QValue3DAxis>
#include <QtTest>
#include <cmath>
#include <limits>

using QtDataVisualization::QValue3DAxis;

// Reaches the formatter's protected interface the way the axis does.
class ProbedFormatter : public HZformatter
{
public:
    using HZformatter::createNewInstance;
    using HZformatter::HZformatter;
    using HZformatter::stringForValue;
};

class TestHZformatter : public QObject
{
    Q_OBJECT

private slots:
    void labelText_data();
    void labelText();
    void newInstanceStartsWithoutLocale();
    void localeChangeRegeneratesAxisLabels();
    void ticksAtRoundFrequencies_data();
    void ticksAtRoundFrequencies();
};

void TestHZformatter::labelText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("below a thousand") << "ru_RU" << 500.0 << "500";
    QTest::newRow("rounds after the threshold test") << "ru_RU" << 999.9999 << "1000";
    QTest::newRow("exactly a thousand") << "ru_RU" << 1000.0 << "1×10³";
    QTest::newRow("thousands, comma") << "ru_RU" << 2500.0 << "2,5×10³";
    QTest::newRow("thousands, dot") << "en_US" << 2500.0 << "2.5×10³";
    QTest::newRow("exactly a million") << "ru_RU" << 1e6 << "1×10⁶";
    QTest::newRow("millions, comma") << "ru_RU" << 1.5e6 << "1,5×10⁶";
    QTest::newRow("millions, dot") << "en_US" << 1.5e6 << "1.5×10⁶";
    QTest::newRow("billions, comma") << "ru_RU" << 2.45e9 << "2,45×10⁹";
    QTest::newRow("billions, dot") << "en_US" << 2.45e9 << "2.45×10⁹";
    QTest::newRow("billions, French") << "fr_FR" << 2.45e9 << "2,45×10⁹";
    QTest::newRow("billions, no locale chosen") << "" << 2.45e9 << "2,45×10⁹";
    QTest::newRow("locale compared exactly") << "en_us" << 2.45e9 << "2,45×10⁹";
    QTest::newRow("beyond billions stays in billions") << "en_US" << 1e12 << "1000×10⁹";
    QTest::newRow("fraction, comma") << "ru_RU" << 0.25 << "0,25";
    QTest::newRow("fraction, dot") << "en_US" << 0.25 << "0.25";
    QTest::newRow("exponent form has no dot") << "ru_RU" << 1e-05 << "1e-05";
    QTest::newRow("small with mantissa, comma") << "ru_RU" << 1.5e-05 << "1,5e-05";
    QTest::newRow("not a number") << "ru_RU" << nan << "nan";
    QTest::newRow("negative thousands") << "ru_RU" << -2500.0 << "-2500";
    QTest::newRow("negative billions, comma") << "ru_RU" << -1.5e9 << "-1,5e+09";
    QTest::newRow("negative billions, dot") << "en_US" << -1.5e9 << "-1.5e+09";
}

void TestHZformatter::labelText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);

    ProbedFormatter formatter;
    formatter.setSelectedLocale(locale);
    QCOMPARE(formatter.stringForValue(value, QStringLiteral("%.2f")), expected);
}

void TestHZformatter::newInstanceStartsWithoutLocale()
{
    QObject owner;
    ProbedFormatter formatter(&owner);
    formatter.setSelectedLocale(QStringLiteral("en_US"));

    QScopedPointer<QtDataVisualization::QValue3DAxisFormatter> copy(formatter.createNewInstance());
    auto *fresh = qobject_cast<HZformatter *>(copy.data());
    QVERIFY(fresh);
    QVERIFY(!fresh->parent());
    QCOMPARE(fresh->selectedLocale(), QString());
}

void TestHZformatter::localeChangeRegeneratesAxisLabels()
{
    QValue3DAxis axis;
    auto *formatter = new HZformatter;
    axis.setFormatter(formatter);
    axis.setRange(3e9, 4.5e9);

    QSignalSpy localeSpy(formatter, &HZformatter::selectedLocaleChanged);
    QSignalSpy labelsSpy(&axis, &QValue3DAxis::labelsChanged);

    formatter->setSelectedLocale(QStringLiteral("en_US"));
    QCOMPARE(localeSpy.count(), 1);
    QCOMPARE(localeSpy.at(0).at(0).toString(), QStringLiteral("en_US"));
    QCOMPARE(labelsSpy.count(), 1);
    QCOMPARE(axis.labels(), QStringList({"3.0", "3.5", "4.0", "4.5"}));

    formatter->setSelectedLocale(QStringLiteral("en_US"));
    QCOMPARE(localeSpy.count(), 1);
    QCOMPARE(labelsSpy.count(), 1);

    formatter->setSelectedLocale(QStringLiteral("ru_RU"));
    QCOMPARE(localeSpy.count(), 2);
    QCOMPARE(labelsSpy.count(), 2);
    QCOMPARE(axis.labels(), QStringList({"3,0", "3,5", "4,0", "4,5"}));
}

void TestHZformatter::ticksAtRoundFrequencies_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("title");

    const QString megahertz = QStringLiteral("Частота, МГц");
    const QString gigahertz = QStringLiteral("Частота, ГГц");
    QTest::newRow("default sweep")
        << 1e6 << 999.001e6 << "ru_RU" << QStringList{"200", "400", "600", "800"} << megahertz;
    QTest::newRow("round ends kept")
        << 0.0 << 1e9 << "ru_RU" << QStringList{"0", "250", "500", "750", "1000"} << megahertz;
    // A step of 500 MHz gave two ticks over 1-1500 MHz.
    QTest::newRow("no fewer than four")
        << 1e6 << 1.5e9 << "ru_RU" << QStringList{"250", "500", "750", "1000", "1250", "1500"}
        << megahertz;
    QTest::newRow("narrow band") << 1.013e9 << 1.087e9 << "en_US"
                                 << QStringList{"1020", "1040", "1060", "1080"} << megahertz;
    QTest::newRow("gigahertz, comma")
        << 1e8 << 1e10 << "ru_RU" << QStringList{"2,5", "5,0", "7,5", "10,0"} << gigahertz;
    QTest::newRow("gigahertz, point")
        << 1e8 << 1e10 << "en_US" << QStringList{"2.5", "5.0", "7.5", "10.0"} << gigahertz;
    QTest::newRow("a narrow band in gigahertz")
        << 3e9 << 3.0006e9 << "fr_FR" << QStringList{"3,0000", "3,0002", "3,0004", "3,0006"}
        << gigahertz;
}

// The grid and its labels fall on round frequencies whatever the sweep's
// ends, at least four of them, in the unit the title names.
void TestHZformatter::ticksAtRoundFrequencies()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, locale);
    QFETCH(QStringList, labels);
    QFETCH(QString, title);

    QValue3DAxis axis;
    auto *formatter = new HZformatter;
    formatter->setSelectedLocale(locale);
    axis.setFormatter(formatter);
    axis.setRange(low, high);
    QCOMPARE(axis.labels(), labels);
    QCOMPARE(formatter->axisTitle(low, high), title);
}

QTEST_MAIN(TestHZformatter)
#include "tst_hzformatter.moc"
