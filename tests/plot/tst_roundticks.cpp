#include "roundticks.h"
#include "roundticksformatter.h"

#include <QtDataVisualization/QValue3DAxis>
#include <QtTest>
#include <limits>

using QtDataVisualization::QValue3DAxis;

// Ticks at round values that an axis of the 3D surface can be read by.
class RoundTicksTest : public QObject
{
    Q_OBJECT
private slots:
    void ticks_data();
    void ticks();
    void labels_data();
    void labels();
    void secondAxis_data();
    void secondAxis();
};

void RoundTicksTest::ticks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("least");
    QTest::addColumn<double>("step");
    QTest::addColumn<QVector<double>>("values");

    QTest::newRow("observation points")
        << 0.15 << 0.285 << 4 << 0.025 << QVector<double>{0.15, 0.175, 0.2, 0.225, 0.25, 0.275};
    QTest::newRow("three of them")
        << 0.15 << 0.285 << 3 << 0.05 << QVector<double>{0.15, 0.2, 0.25};
    QTest::newRow("the largest step with enough")
        << 0.0 << 10.0 << 4 << 2.5 << QVector<double>{0.0, 2.5, 5.0, 7.5, 10.0};
    QTest::newRow("round ends") << 1.0 << 7.0 << 3 << 2.0 << QVector<double>{2.0, 4.0, 6.0};
    QTest::newRow("negative, through zero")
        << -0.3 << 0.3 << 3 << 0.25 << QVector<double>{-0.25, 0.0, 0.25};
    QTest::newRow("empty range") << 1.0 << 1.0 << 3 << 0.0 << QVector<double>{};
    QTest::newRow("not finite") << 0.0 << std::numeric_limits<double>::infinity() << 3 << 0.0
                                << QVector<double>{};
}

void RoundTicksTest::ticks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, least);
    QFETCH(double, step);
    QFETCH(QVector<double>, values);

    const RoundTicks ticks = roundTicks(low, high, least);
    QCOMPARE(ticks.step, step);
    QCOMPARE(ticks.values.size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        QVERIFY2(qAbs(ticks.values[i] - values[i]) <= 1e-12 * qMax(1.0, qAbs(values[i])),
                 qPrintable(QString::number(ticks.values[i])));
}

void RoundTicksTest::labels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hundredths, comma") << 0.15 << 0.05 << "ru_RU"
                                       << "0,15";
    QTest::newRow("hundredths, point") << 0.15 << 0.05 << "en_US"
                                       << "0.15";
    QTest::newRow("a quarter step needs one decimal more") << 0.175 << 0.025 << "fr_FR"
                                                           << "0,175";
    QTest::newRow("whole hundreds, no separator") << 1250.0 << 250.0 << "ru_RU"
                                                  << "1250";
    QTest::newRow("thousands in English") << 12000.0 << 2000.0 << "en_US"
                                          << "12000";
    QTest::newRow("zero") << 0.0 << 0.2 << "ru_RU"
                          << "0,0";
}

void RoundTicksTest::labels()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(tickText(value, step, QLocale(locale)), expected);
}

void RoundTicksTest::secondAxis_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("observation points, Russian")
        << 0.15 << 0.285 << "ru_RU"
        << QStringList{"0,150", "0,175", "0,200", "0,225", "0,250", "0,275"};
    QTest::newRow("aperture width, English")
        << 0.01 << 0.1 << "en_US" << QStringList{"0.025", "0.050", "0.075", "0.100"};
    QTest::newRow("a count of apertures")
        << 1.0 << 9.0 << "fr_FR" << QStringList{"2", "4", "6", "8"};
}

// The surface's second axis: round values in its own unit, in the
// language's notation.
void RoundTicksTest::secondAxis()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, locale);
    QFETCH(QStringList, labels);

    QValue3DAxis axis;
    auto *formatter = new RoundTicksFormatter;
    formatter->setSelectedLocale(locale);
    axis.setFormatter(formatter);
    axis.setRange(low, high);
    QCOMPARE(axis.labels(), labels);
}

QTEST_MAIN(RoundTicksTest)
#include "tst_roundticks.moc"
