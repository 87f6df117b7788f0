// Numbers as the interface writes them in each of its languages: one
// decimal sign per language (a comma in Russian and French, a point in
// English), for plain numbers and counts alike.
#include "numbertext.h"

#include <QtTest>
#include <cmath>

class NumberTextTest : public QObject
{
    Q_OBJECT
private slots:
    void decimals_data();
    void decimals();
    void counts_data();
    void counts();
};

// Each row becomes three test rows, one per locale, named after the row and the locale, so each
// case lists all three languages side by side.
void NumberTextTest::decimals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    struct Row {
        const char *name;
        double value;
        int digits;
        const char *ru, *en, *fr;
    };
    // digits counts significant digits, not places after the sign: 14.219 with 3 gives 14.2,
    // 4521.7 with 2 gives 4500 with no group separator, and 9.996 with 3 rounds to 10.0 and drops
    // the trailing zero.
    const Row rows[] = {
        {"a run's seconds", 14.219, 3, "14,2", "14.2", "14,2"},
        {"a fast run", 0.015, 3, "0,015", "0.015", "0,015"},
        {"no false precision", 0.000061234, 2, "0,000061", "0.000061", "0,000061"},
        {"whole megabytes", 4521.7, 2, "4500", "4500", "4500"},
        {"trailing zeros dropped", 2.5, 3, "2,5", "2.5", "2,5"},
        {"rounding carries", 9.996, 3, "10", "10", "10"},
        {"negative", -0.73, 2, "-0,73", "-0.73", "-0,73"},
        {"zero", 0, 2, "0", "0", "0"},
    };
    for (const Row &row : rows) {
        for (const auto &[locale, text] :
             {std::pair{"ru_RU", row.ru}, std::pair{"en_US", row.en}, std::pair{"fr_FR", row.fr}})
            QTest::addRow("%s, %s", row.name, locale)
                << QString(locale) << row.value << row.digits << QString::fromUtf8(text);
    }
}

void NumberTextTest::decimals()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    // The decimal sign comes only from the QLocale built from the row's locale name.
    QCOMPARE(decimalText(value, digits, QLocale(locale)), text);
}

void NumberTextTest::counts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("text");
    struct Row {
        const char *name;
        double count;
        const char *ru, *en, *fr;
    };
    // Whole counts such as 10 001 group their thousands with a thin space (U+2009) in every
    // language. Large counts become at most three significant digits times a power of ten, with a
    // superscript exponent and the language's decimal sign. 9 996 000 rounds to 1.00·10⁷ and sheds
    // its zeros.
    const Row rows[] = {
        {"the default run", 10001, "10\u2009001", "10\u2009001", "10\u2009001"},
        {"small", 999, "999", "999", "999"},
        {"a long Shi run", 8000400020001, "8·10¹²", "8·10¹²", "8·10¹²"},
        {"three digits kept", 12345678, "1,23·10⁷", "1.23·10⁷", "1,23·10⁷"},
        {"rounding carries", 9996000, "1·10⁷", "1·10⁷", "1·10⁷"},
        {"the 3D panel's", 6.23e10, "6,23·10¹⁰", "6.23·10¹⁰", "6,23·10¹⁰"},
    };
    for (const Row &row : rows) {
        // The expected texts hold non-ASCII characters, so they are read as UTF-8.
        for (const auto &[locale, text] :
             {std::pair{"ru_RU", row.ru}, std::pair{"en_US", row.en}, std::pair{"fr_FR", row.fr}})
            QTest::addRow("%s, %s", row.name, locale)
                << QString(locale) << row.count << QString::fromUtf8(text);
    }
}

void NumberTextTest::counts()
{
    QFETCH(QString, locale);
    QFETCH(double, count);
    QFETCH(QString, text);
    QCOMPARE(countText(count, QLocale(locale)), text);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
