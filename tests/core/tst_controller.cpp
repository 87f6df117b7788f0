#include "surfacemodellist.h"

#include <QtTest>

class ControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void snapshotsStartEmpty();
    void parameterWritesNotifyNothing();
    void localeNotifiesOnChangeOnly();
    void updateSlotsAlwaysNotify();
};

void ControllerTest::defaults_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("expected");
    const QList<QPair<const char *, QVariant>> table = {
        {"progress", 0.0},
        {"time", 0.0},
        {"iter", 0.0},
        {"aVal", 0.3},
        {"file", QString()},
        {"selfP", QStringLiteral("0.15")},
        {"fileBool", false},
        {"selType", 1},
        {"bVal", 0.12},
        {"dVal", 0.3},
        {"tVal", 0.0015},
        {"sigmaVal", 37000000.0},
        {"wVal", 0.012},
        {"lVal", 0.012},
        {"xVal", 0.15},
        {"yVal", 0.06},
        {"mapVal", 7.0},
        {"napVal", 3.0},
        {"fMinVal", 1000000.0},
        {"fMaxVal", 1000000000.0},
        {"nPointsVal", 1000.0},
        {"nVal", 2.0},
        {"mVal", 3.0},
        {"pVal", 0.15},
        {"dhVal", 0.02},
        {"dvVal", 0.02},
        {"rVal", 0.15},
        {"hVal", 0.3},
        {"apVal", 0.08},
        {"pstepVal", 10.0},
        {"integralVal", 100.0},
        {"RungeVal", false},
        {"funcVal", 0},
        {"funcValS", 0},
        {"locale", QStringLiteral("ru_RU")},
    };
    for (const auto &row : table)
        QTest::newRow(row.first) << QByteArray(row.first) << row.second;
}

void ControllerTest::defaults()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, expected);
    surfaceModelList controller;
    const QVariant actual = controller.property(name);
    QVERIFY2(actual.isValid(), name.constData());
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

void ControllerTest::snapshotsStartEmpty()
{
    surfaceModelList controller;
    QVERIFY(controller.items().isEmpty());
    QVERIFY(controller.savedOne().isEmpty());
    QVERIFY(controller.savedTwo().isEmpty());
}

void ControllerTest::parameterWritesNotifyNothing()
{
    surfaceModelList controller;
    QSignalSpy anySignal(&controller, &surfaceModelList::localeChanged);
    QVERIFY(controller.setProperty("aVal", 0.5));
    QVERIFY(controller.setProperty("aVal", 0.5));
    QCOMPARE(controller.property("aVal").toDouble(), 0.5);
    QCOMPARE(anySignal.count(), 0);
}

void ControllerTest::localeNotifiesOnChangeOnly()
{
    surfaceModelList controller;
    QSignalSpy changed(&controller, &surfaceModelList::localeChanged);
    controller.setProperty("locale", QStringLiteral("en_US"));
    controller.setProperty("locale", QStringLiteral("en_US"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.locale(), QStringLiteral("en_US"));
}

void ControllerTest::updateSlotsAlwaysNotify()
{
    surfaceModelList controller;
    QSignalSpy progress(&controller, &surfaceModelList::progressChanged);
    QSignalSpy time(&controller, &surfaceModelList::timeChanged);
    QSignalSpy iter(&controller, &surfaceModelList::iterChanged);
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
