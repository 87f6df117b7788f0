#include "methodbias.h"
#include "parameterset.h"

#include <methodcatalogue.h>

#include <QtTest>

// The parameter set as the window's fields bind to it: each field's text,
// verdict and visibility follow its Parameter's signals.
class ParameterSetTest : public QObject
{
    Q_OBJECT
private slots:
    void everyRowHasItsParameter();
    void textsAreJudgedAmongEachOther_data();
    void textsAreJudgedAmongEachOther();
    void commitWritesWhatParses_data();
    void commitWritesWhatParses();
    void valueShowsAsText_data();
    void valueShowsAsText();
    void decimalCommaFollowsTheLocale();
    void shownValuesFollowTheLocale();
    void openedFileReachesEveryField();
    void shownFor_data();
    void shownFor();
    void estimatesWaitForCountsThatAreCounts();
    void methodBiasFollowsTheMethod();
};

void ParameterSetTest::everyRowHasItsParameter()
{
    ParameterSet set;
    QCOMPARE(set.parameters().size(), parameterTable().size());
    for (const ParameterRow &row : parameterTable()) {
        Parameter *parameter = set.parameter(QLatin1String(row.name));
        QVERIFY2(parameter, row.name);
        QCOMPARE(parameter->name(), QLatin1String(row.name));
        QCOMPARE(parameter->unit(), QLatin1String(row.unit));
        QCOMPARE(parameter->value(), row.defaultValue());
        // The properties QML binds to (`parameters.aVal`) are the same objects.
        QCOMPARE(set.property(row.name).value<Parameter *>(), parameter);
    }
    QVERIFY(!set.parameter(QStringLiteral("noSuchVal")));
}

// A field turns red as it is typed: its verdict judges the texts of the
// others, and nothing is written until the text is committed.
void ParameterSetTest::textsAreJudgedAmongEachOther_data()
{
    QTest::addColumn<QVariantMap>("texts");
    QTest::addColumn<QString>("judged");
    QTest::addColumn<QString>("problem");
    const QString wider = QStringLiteral("Апертура шире стенки корпуса");
    QTest::newRow("defaults") << QVariantMap() << "lVal" << QString();
    QTest::newRow("aperture wider than the box") << QVariantMap{{"lVal", "0.4"}} << "lVal" << wider;
    QTest::newRow("box narrowed under the aperture")
        << QVariantMap{{"aVal", "0.01"}} << "lVal" << wider;
    QTest::newRow("not a number") << QVariantMap{{"aVal", "wide"}} << "aVal"
                                  << QStringLiteral("Размер должен быть положительным числом");
    QTest::newRow("array columns too wide")
        << QVariantMap{{"selType", "2"}, {"mapVal", "20"}} << "mapVal"
        << QStringLiteral("Столбцы апертур не помещаются по ширине стенки");
    QTest::newRow("a single aperture has no columns")
        << QVariantMap{{"selType", "1"}, {"mapVal", "20"}} << "mapVal" << QString();
    QTest::newRow("frequencies in the wrong order")
        << QVariantMap{{"fMinVal", "2e9"}} << "fMaxVal"
        << QStringLiteral("Верхняя частота должна быть больше нижней");
}

void ParameterSetTest::textsAreJudgedAmongEachOther()
{
    QFETCH(QVariantMap, texts);
    QFETCH(QString, judged);
    QFETCH(QString, problem);
    ParameterSet set;
    QSignalSpy verdict(set.parameter(judged), &Parameter::problemChanged);
    QSignalSpy changed(&set, &ParameterSet::changed);
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        set.parameter(it.key())->setText(it.value().toString());
    QCOMPARE(set.parameter(judged)->problem(), problem);
    QCOMPARE(verdict.count(), problem.isEmpty() ? 0 : 1);
    // The values in use are untouched.
    QCOMPARE(changed.count(), 0);
    QVERIFY(set.problems().isEmpty());
    QCOMPARE(set.request().params.aVal, 0.3);
}

void ParameterSetTest::commitWritesWhatParses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("length") << "aVal"
                            << "0.5" << QVariant(0.5);
    QTest::newRow("exponent") << "fMaxVal"
                              << "2e9" << QVariant(2e9);
    QTest::newRow("Russian decimal comma") << "lVal"
                                           << "0,02" << QVariant(0.02);
    QTest::newRow("a doubtful value goes too") << "lVal"
                                               << "0.4" << QVariant(0.4);
    QTest::newRow("words") << "aVal"
                           << "wide" << QVariant(0.3);
    QTest::newRow("trailing unit") << "aVal"
                                   << "0.5m" << QVariant(0.3);
    QTest::newRow("two decimal commas") << "aVal"
                                        << "0,5,1" << QVariant(0.3);
    QTest::newRow("empty") << "aVal"
                           << "" << QVariant(0.3);
}

void ParameterSetTest::commitWritesWhatParses()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    ParameterSet set;
    Parameter *parameter = set.parameter(name);
    const bool written = value != parameter->value();
    QSignalSpy changed(&set, &ParameterSet::changed);
    QSignalSpy valueChanged(parameter, &Parameter::valueChanged);
    parameter->setText(text);
    QCOMPARE(valueChanged.count(), 0);
    QCOMPARE(parameter->commit(), written);
    QCOMPARE(parameter->value(), value);
    QCOMPARE(findParameter(name)->read(set.request()), value);
    QCOMPARE(changed.count(), written ? 1 : 0);
    QCOMPARE(valueChanged.count(), written ? 1 : 0);
}

// A value written from elsewhere (a test, --set, a file) is what its field
// shows, whole ("3000000000", not "3e+09"), with the decimal sign of the
// interface's language.
void ParameterSetTest::valueShowsAsText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("length, Russian") << "ru_RU"
                                     << "aVal" << QVariant(0.25) << "0,25";
    QTest::newRow("length, French") << "fr_FR"
                                    << "aVal" << QVariant(0.25) << "0,25";
    QTest::newRow("length, English") << "en_US"
                                     << "aVal" << QVariant(0.25) << "0.25";
    QTest::newRow("frequency") << "ru_RU"
                               << "fMaxVal" << QVariant(3e9) << "3000000000";
    QTest::newRow("conductivity") << "fr_FR"
                                  << "sigmaVal" << QVariant(5.8e7) << "58000000";
    QTest::newRow("tiny, Russian") << "ru_RU"
                                   << "tVal" << QVariant(1.5e-8) << "1,5e-08";
    QTest::newRow("tiny, English") << "en_US"
                                   << "tVal" << QVariant(1.5e-8) << "1.5e-08";
    QTest::newRow("count given as int") << "ru_RU"
                                        << "napVal" << QVariant(4) << "4";
    QTest::newRow("flag") << "fr_FR"
                          << "RungeVal" << QVariant(true) << "true";
    QTest::newRow("kind") << "ru_RU"
                          << "selType" << QVariant(3) << "3";
}

void ParameterSetTest::valueShowsAsText()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    ParameterSet set;
    set.setLocale(locale);
    Parameter *parameter = set.parameter(name);
    QSignalSpy textChanged(parameter, &Parameter::textChanged);
    parameter->setValue(value);
    QCOMPARE(parameter->text(), text);
    QCOMPARE(textChanged.count(), 1);
    // The text spells the value back, as the field reads it.
    QCOMPARE(parameter->valueOf(text, set.decimalComma()), parameter->value());
    QVERIFY(parameter->problem().isEmpty());
}

void ParameterSetTest::decimalCommaFollowsTheLocale()
{
    ParameterSet set;
    Parameter *width = set.aVal();
    width->setText(QStringLiteral("0,5"));
    QVERIFY(width->problem().isEmpty());
    set.setLocale(QStringLiteral("en_US"));
    QVERIFY(!width->problem().isEmpty());
    QVERIFY(!width->commit());
    QCOMPARE(width->value(), QVariant(0.3));
    set.setLocale(QStringLiteral("ru_RU"));
    QVERIFY(width->problem().isEmpty());
    QVERIFY(width->commit());
    QCOMPARE(width->value(), QVariant(0.5));
}

// A field that shows the value in use follows the language's notation when
// the language changes; one being edited keeps what the user typed.
void ParameterSetTest::shownValuesFollowTheLocale()
{
    ParameterSet set;
    Parameter *height = set.bVal();
    height->setValue(0.12);
    Parameter *width = set.aVal();
    width->setText(QStringLiteral("0.4"));
    QCOMPARE(height->text(), QStringLiteral("0,12"));
    QSignalSpy valueChanged(height, &Parameter::valueChanged);
    for (const char *locale : {"en_US", "fr_FR", "ru_RU", "en_US"}) {
        set.setLocale(QLatin1String(locale));
        QCOMPARE(height->text(),
                 set.decimalComma() ? QStringLiteral("0,12") : QStringLiteral("0.12"));
        QCOMPARE(width->text(), QStringLiteral("0.4"));
        QVERIFY(width->problem().isEmpty());
    }
    QCOMPARE(valueChanged.count(), 0);
    QCOMPARE(height->value(), QVariant(0.12));
}

// Opening a parameter file reaches every field at once, by the fields'
// own signals, even a field whose text was being edited.
void ParameterSetTest::openedFileReachesEveryField()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("box.json"));
    {
        ParameterSet saved;
        saved.aVal()->setValue(0.25);
        saved.lVal()->setValue(0.05);
        saved.fMaxVal()->setValue(2e9);
        QCOMPARE(saved.save(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray json = file.readAll();
        QVERIFY(json.contains("0.25"));
        QVERIFY(!json.contains("0,25"));
    }
    ParameterSet set;
    set.lVal()->setText(QStringLiteral("0.4"));
    QVERIFY(!set.lVal()->problem().isEmpty());
    QSignalSpy widthText(set.aVal(), &Parameter::textChanged);
    QSignalSpy widthValue(set.aVal(), &Parameter::valueChanged);
    QSignalSpy apertureText(set.lVal(), &Parameter::textChanged);
    QSignalSpy apertureVerdict(set.lVal(), &Parameter::problemChanged);
    QSignalSpy changed(&set, &ParameterSet::changed);
    QCOMPARE(set.open(path), QString());
    // The Russian fields write a decimal comma; the file keeps its point.
    QCOMPARE(set.aVal()->text(), QStringLiteral("0,25"));
    QCOMPARE(set.lVal()->text(), QStringLiteral("0,05"));
    QCOMPARE(set.fMaxVal()->text(), QStringLiteral("2000000000"));
    QVERIFY(set.lVal()->problem().isEmpty());
    QCOMPARE(widthText.count(), 1);
    QCOMPARE(widthValue.count(), 1);
    QCOMPARE(apertureText.count(), 1);
    QCOMPARE(apertureVerdict.count(), 1);
    QCOMPARE(changed.count(), 1);
}

// Which enclosure kinds show a field: the geometry page's bits of the
// table, else the methods of the kind that are handed the parameter.
void ParameterSetTest::shownFor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<bool>>("shown"); // kinds 1, 2, 3
    QTest::newRow("box width") << "aVal" << QVector<bool>{true, true, false};
    QTest::newRow("wall thickness") << "tVal" << QVector<bool>{true, true, true};
    QTest::newRow("aperture centre") << "xVal" << QVector<bool>{true, false, false};
    QTest::newRow("column spacing") << "dhVal" << QVector<bool>{false, true, false};
    QTest::newRow("cylinder radius") << "rVal" << QVector<bool>{false, false, true};
    QTest::newRow("cylinder height, drawn only") << "hVal" << QVector<bool>{false, false, true};
    QTest::newRow("lowest frequency") << "fMinVal" << QVector<bool>{true, true, true};
    QTest::newRow("observation points") << "pstepVal" << QVector<bool>{true, true, true};
    QTest::newRow("mode index") << "nVal" << QVector<bool>{true, true, false};
    QTest::newRow("integration") << "integralVal" << QVector<bool>{true, false, false};
}

void ParameterSetTest::shownFor()
{
    QFETCH(QString, name);
    QFETCH(QVector<bool>, shown);
    ParameterSet set;
    for (int kind = 1; kind <= 3; ++kind)
        QVERIFY2(set.parameter(name)->shownFor(kind) == shown.at(kind - 1),
                 qPrintable(QStringLiteral("kind %1").arg(kind)));
    QVERIFY(!set.parameter(name)->shownFor(0));
}

void ParameterSetTest::estimatesWaitForCountsThatAreCounts()
{
    ParameterSet set;
    QVERIFY(std::isfinite(set.estimatedSeconds()));
    QVERIFY(std::isfinite(set.estimatedMegabytes()));
    QSignalSpy changed(&set, &ParameterSet::changed);
    set.nPointsVal()->setValue(-5.0);
    QCOMPARE(changed.count(), 1);
    QVERIFY(std::isnan(set.estimatedSeconds()));
    QVERIFY(std::isnan(set.estimatedMegabytes()));
    set.nPointsVal()->setValue(1000.0);
    QVERIFY(std::isfinite(set.estimatedSeconds()));
}

// The line beside the method is the chosen method's, named and announced
// with the choice, and there is none in the data-file mode, which uses no method.
void ParameterSetTest::methodBiasFollowsTheMethod()
{
    ParameterSet set;
    QCOMPARE(set.methodBias(), "Robinson et al.: " + methodBiasLine(shielding::Robinson));
    QSignalSpy changed(&set, &ParameterSet::changed);
    set.funcVal()->setValue(int(shielding::Shi));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(set.methodBias(), "Shi et al.: " + methodBiasLine(shielding::Shi));
    set.fileBool()->setValue(true);
    QCOMPARE(set.methodBias(), QString());
}

QTEST_GUILESS_MAIN(ParameterSetTest)
#include "tst_parameterset.moc"
