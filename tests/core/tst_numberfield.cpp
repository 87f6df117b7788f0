#include "filemode.h"
#include "fuzzy.h"
#include "numberfield.h"
#include "resultfile.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The one rule for the number fields of result and data files, checked
// through every reader that follows it.
class NumberFieldTest : public QObject
{
    Q_OBJECT
private slots:
    void everyReaderFollowsTheRule_data();
    void everyReaderFollowsTheRule();
};

void NumberFieldTest::everyReaderFollowsTheRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value"); // what the readers give; 0 for no number

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("decimal") << "-12.5" << true << -12.5;
    QTest::newRow("exponent") << "3e+06" << true << 3e6;
    QTest::newRow("blanks around") << " 7 " << true << 7.0;
    QTest::newRow("nan") << "nan" << true << nan;
    // The C library prints a NaN with its sign bit set as "-nan".
    QTest::newRow("-nan") << "-nan" << true << nan;
    QTest::newRow("NAN") << "NAN" << true << nan;
    QTest::newRow("inf") << "inf" << true << inf;
    QTest::newRow("-inf") << "-inf" << true << -inf;
    QTest::newRow("beyond a double") << "1e999" << true << inf;
    QTest::newRow("beyond a double, negative") << "-1e999" << true << -inf;
    QTest::newRow("below a double") << "1e-999" << true << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("trailing text") << "1.5x" << false << 0.0;
    QTest::newRow("Infinity spelt out") << "Infinity" << false << 0.0;
    QTest::newRow("exponent without digits") << "5e" << false << 0.0;
    QTest::newRow("blank") << " " << false << 0.0;
}

void NumberFieldTest::everyReaderFollowsTheRule()
{
    QFETCH(QString, field);
    QFETCH(bool, number);
    QFETCH(double, value);

    const std::optional<double> parsed = parseNumberField(field);
    QCOMPARE(parsed.has_value(), number);
    FUZZY_COMPARE(readNumberField(field), value, 0.0);

    // A result line: the field read as SE, and the line a result line
    // only when the field holds a number.
    const QString resultLine = QStringLiteral("1e+06\t%1\t0.15").arg(field);
    FUZZY_COMPARE(parseResultLine(resultLine).se, value, 0.0);
    QCOMPARE(isResultLine(resultLine), number);

    // A data line: the field read as the value.
    const std::optional<DataLine> data = parseDataLine(QStringLiteral("100\t%1").arg(field));
    QVERIFY(data.has_value());
    FUZZY_COMPARE(data->frequency, 100.0, 0.0);
    FUZZY_COMPARE(data->value, value, 0.0);
}

QTEST_GUILESS_MAIN(NumberFieldTest)
#include "tst_numberfield.moc"
