#include "sweepcontroller.h"

#include <QtTest>

class ControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void snapshotsStartEmpty();
    void parameterWritesNotifyOnChangeOnly_data();
    void parameterWritesNotifyOnChangeOnly();
    void problemsFollowTheParameters();
    void localeNotifiesOnChangeOnly();
    void updateSlotsAlwaysNotify();
};

void ControllerTest::defaults_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("progress") << QByteArray("progress") << QVariant(0.0);
    QTest::newRow("time") << QByteArray("time") << QVariant(0.0);
    QTest::newRow("iter") << QByteArray("iter") << QVariant(0.0);
    QTest::newRow("selfP") << QByteArray("selfP") << QVariant(QStringLiteral("0.15"));
    QTest::newRow("locale") << QByteArray("locale") << QVariant(QStringLiteral("ru_RU"));
    for (const ParameterRow &parameter : parameterTable())
        QTest::newRow(parameter.name) << QByteArray(parameter.name) << parameter.defaultValue();
    // A few defaults the window's walk relies on, spelled out.
    QTest::newRow("aVal spelled out") << QByteArray("aVal") << QVariant(0.3);
    QTest::newRow("nPointsVal spelled out") << QByteArray("nPointsVal") << QVariant(1000.0);
    QTest::newRow("pstepVal spelled out") << QByteArray("pstepVal") << QVariant(10.0);
    QTest::newRow("selType spelled out") << QByteArray("selType") << QVariant(1);
    QTest::newRow("file spelled out") << QByteArray("file") << QVariant(QString());
}

void ControllerTest::defaults()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, expected);
    SweepController controller;
    const QVariant actual = controller.property(name);
    QVERIFY2(actual.isValid(), name.constData());
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

void ControllerTest::snapshotsStartEmpty()
{
    SweepController controller;
    QVERIFY(controller.items().isEmpty());
    QVERIFY(controller.savedOne().isEmpty());
    QVERIFY(controller.savedTwo().isEmpty());
}

void ControllerTest::parameterWritesNotifyOnChangeOnly_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("length") << QByteArray("aVal") << QVariant(0.5);
    QTest::newRow("count") << QByteArray("pstepVal") << QVariant(4.0);
    QTest::newRow("index") << QByteArray("funcVal") << QVariant(3);
    QTest::newRow("flag") << QByteArray("RungeVal") << QVariant(true);
    QTest::newRow("text") << QByteArray("file") << QVariant(QStringLiteral("data.txt"));
}

void ControllerTest::parameterWritesNotifyOnChangeOnly()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    SweepController controller;
    QSignalSpy changed(&controller, &SweepController::parametersChanged);
    QSignalSpy locale(&controller, &SweepController::localeChanged);
    QVERIFY(controller.setProperty(name, value));
    QVERIFY(controller.setProperty(name, value));
    QCOMPARE(controller.property(name), value);
    QCOMPARE(findParameter(name)->read(controller.request()), value);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(locale.count(), 0);
}

void ControllerTest::problemsFollowTheParameters()
{
    SweepController controller;
    controller.setProperty("fMinVal", 2e9);
    QCOMPARE(controller.parameters()->fMinVal()->problem(),
             QStringLiteral("Нижняя частота должна быть меньше верхней"));
    const QVariantList problems = controller.parameters()->problems();
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).toMap().value("parameter").toString(), QStringLiteral("fMinVal"));
    QCOMPARE(problems.at(1).toMap().value("parameter").toString(), QStringLiteral("fMaxVal"));
}

void ControllerTest::localeNotifiesOnChangeOnly()
{
    SweepController controller;
    QSignalSpy changed(&controller, &SweepController::localeChanged);
    controller.setProperty("locale", QStringLiteral("en_US"));
    controller.setProperty("locale", QStringLiteral("en_US"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.locale(), QStringLiteral("en_US"));
}

void ControllerTest::updateSlotsAlwaysNotify()
{
    SweepController controller;
    QSignalSpy progress(&controller, &SweepController::progressChanged);
    QSignalSpy time(&controller, &SweepController::timeChanged);
    QSignalSpy iter(&controller, &SweepController::iterChanged);
    controller.updateProgress(37.5);
    controller.updateProgress(37.5);
    controller.updateTime(12);
    controller.updateIterCount(3e9); // beyond 32 bits, exact in a double
    QCOMPARE(progress.count(), 2);
    QCOMPARE(controller.progress(), 37.5);
    QCOMPARE(time.count(), 1);
    QCOMPARE(controller.time(), 12.0);
    QCOMPARE(iter.count(), 1);
    QCOMPARE(controller.iter(), 3e9);
}

QTEST_APPLESS_MAIN(ControllerTest)
#include "tst_controller.moc"
