#include "surfacemodel.h"
#include "sweepcontroller.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <cmath>

// The list model over the controller's points and the controller's item
// signals that drive it.
class SurfaceModelTest : public QObject
{
    Q_OBJECT
private slots:
    void withoutControllerThereIsNothing();
    void deliveryOfTenThousandPointsIsAReset();
    void clearingAnEmptyListIsStillAnnounced();
    void setDataChangesOneCoordinate_data();
    void setDataChangesOneCoordinate();
    void setDataWithTheSameValueChangesNothing();
    void setDataOutsideTheListIsRefused();
    void switchingControllersDisconnectsTheFirst();
    void removalsEmptyTheListRowByRow_data();
    void removalsEmptyTheListRowByRow();
    void appendItemInsertsOneRowOfSmallWholeNumbers();
};

namespace
{

// Distinct points, so that a wrong row or a wrong coordinate shows.
SurfacePoints distinctPoints(int count)
{
    SurfacePoints points;
    for (int i = 0; i < count; ++i)
        points.append({1e6 + 1000.0 * i, 40.0 - 0.5 * i, 0.15 + 0.001 * i});
    return points;
}

SurfacePoint pointAt(const SurfaceModel &model, int row)
{
    const QModelIndex index = model.index(row, 0);
    return {model.data(index, SurfaceModel::XRole).toDouble(),
            model.data(index, SurfaceModel::YRole).toDouble(),
            model.data(index, SurfaceModel::ZRole).toDouble()};
}

} // namespace

void SurfaceModelTest::withoutControllerThereIsNothing()
{
    SurfaceModel model;
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(model.index(0, 0), SurfaceModel::XRole).isValid());

    // An index taken while a controller was set must not reach the points
    // once the controller is gone.
    SweepController list;
    list.updateGUI(distinctPoints(3));
    model.setList(&list);
    const QModelIndex index = model.index(1, 0);
    QVERIFY(index.isValid());
    model.setList(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(index, SurfaceModel::YRole).isValid());
    QVERIFY(!model.setData(index, 1.0, SurfaceModel::YRole));
}

void SurfaceModelTest::deliveryOfTenThousandPointsIsAReset()
{
    SweepController list;
    SurfaceModel model;
    model.setList(&list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

    const SurfacePoints points = distinctPoints(10000);
    list.updateGUI(points);

    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(model.rowCount(), 10000);
    const SurfacePoint last = pointAt(model, 9999);
    QCOMPARE(last.frequency, points.last().frequency);
    QCOMPARE(last.se, points.last().se);
    QCOMPARE(last.position, points.last().position);

    // A smaller delivery replaces the larger one in the same way.
    list.updateGUI(distinctPoints(5));
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.rowCount(), 5);
}

void SurfaceModelTest::clearingAnEmptyListIsStillAnnounced()
{
    SweepController list;
    SurfaceModel model;
    model.setList(&list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy aboutToRemove(&list, &SweepController::preItemsRemoved);
    QSignalSpy removed(&list, &SweepController::postItemRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    list.removeallItems();

    QCOMPARE(aboutToRemove.count(), 1);
    QCOMPARE(aboutToRemove.first().at(0).toInt(), 0);
    QCOMPARE(aboutToRemove.first().at(1).toInt(), 0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
}

void SurfaceModelTest::setDataChangesOneCoordinate_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<double>("value");

    QTest::newRow("x") << int(SurfaceModel::XRole) << 2.5e8;
    QTest::newRow("y") << int(SurfaceModel::YRole) << 12.5;
    QTest::newRow("z") << int(SurfaceModel::ZRole) << 0.285;
}

void SurfaceModelTest::setDataChangesOneCoordinate()
{
    QFETCH(int, role);
    QFETCH(double, value);

    SweepController list;
    const SurfacePoints before = distinctPoints(6);
    list.updateGUI(before);
    SurfaceModel model;
    model.setList(&list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex index = model.index(3, 0);
    QVERIFY(model.setData(index, value, role));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), index);
    QCOMPARE(changed.first().at(1).toModelIndex(), index);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{role});

    SurfacePoint expected = before.at(3);
    if (role == SurfaceModel::XRole)
        expected.frequency = value;
    else if (role == SurfaceModel::YRole)
        expected.se = value;
    else
        expected.position = value;
    const SurfacePoints after = list.items();
    QCOMPARE(after.size(), before.size());
    for (int row = 0; row < after.size(); ++row) {
        const SurfacePoint &want = row == 3 ? expected : before.at(row);
        QCOMPARE(after.at(row).frequency, want.frequency);
        QCOMPARE(after.at(row).se, want.se);
        QCOMPARE(after.at(row).position, want.position);
    }
}

void SurfaceModelTest::setDataWithTheSameValueChangesNothing()
{
    SweepController list;
    list.updateGUI(distinctPoints(6));
    SurfaceModel model;
    model.setList(&list);
    const QModelIndex index = model.index(3, 0);
    QVERIFY(model.setData(index, 12.5, SurfaceModel::YRole));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(index, 12.5, SurfaceModel::YRole));
    // A role that names no coordinate leaves the point as it is.
    QVERIFY(!model.setData(index, 99.0, Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(list.items().at(3).se, 12.5);
}

void SurfaceModelTest::setDataOutsideTheListIsRefused()
{
    SweepController list;
    list.updateGUI(distinctPoints(6));
    SurfaceModel model;
    model.setList(&list);
    // An index kept from before the list shrank points past its end.
    const QModelIndex stale = model.index(4, 0);
    list.updateGUI(distinctPoints(2));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model.setData(QModelIndex(), 7.0, SurfaceModel::YRole));
    QVERIFY(!model.setData(stale, 7.0, SurfaceModel::YRole));
    QVERIFY(!model.data(stale, SurfaceModel::YRole).isValid());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(list.items().size(), 2);
    QCOMPARE(list.items().at(0).se, 40.0);
    QCOMPARE(list.items().at(1).se, 39.5);
}

void SurfaceModelTest::switchingControllersDisconnectsTheFirst()
{
    SweepController first;
    SweepController second;
    SurfaceModel model;
    model.setList(&first);
    model.setList(&second);
    QCOMPARE(model.list(), &second);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    first.appendItem();
    first.updateGUI(distinctPoints(4));
    first.removeallItems();
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(resets.count(), 0);

    second.appendItem();
    QCOMPARE(inserts.count(), 1);
    QCOMPARE(model.rowCount(), 1);
}

void SurfaceModelTest::removalsEmptyTheListRowByRow_data()
{
    QTest::addColumn<bool>("throughModel");
    QTest::addColumn<bool>("fromTheEnd");

    // The controller's removeItems takes the last point each time; the
    // model's updateModel takes the first.
    QTest::newRow("removeItems") << false << true;
    QTest::newRow("updateModel") << true << false;
}

void SurfaceModelTest::removalsEmptyTheListRowByRow()
{
    QFETCH(bool, throughModel);
    QFETCH(bool, fromTheEnd);

    const int count = 5;
    SweepController list;
    list.updateGUI(distinctPoints(count));
    SurfaceModel model;
    model.setList(&list);
    // The tester checks that the rows left after each removal are the ones
    // that surrounded the removed row.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    if (throughModel)
        model.updateModel();
    else
        list.removeItems();

    QVERIFY(list.items().isEmpty());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(aboutToRemove.count(), count);
    QCOMPARE(removed.count(), count);
    for (int k = 0; k < count; ++k) {
        const int row = fromTheEnd ? count - 1 - k : 0;
        QCOMPARE(aboutToRemove.at(k).at(1).toInt(), row);
        QCOMPARE(aboutToRemove.at(k).at(2).toInt(), row);
    }

    // On an empty list neither removes anything.
    list.removeItems();
    model.updateModel();
    QCOMPARE(aboutToRemove.count(), count);
}

void SurfaceModelTest::appendItemInsertsOneRowOfSmallWholeNumbers()
{
    SweepController list;
    SurfaceModel model;
    model.setList(&list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

    const auto isSmallWholeNumber = [](double v) {
        return v >= 1.0 && v <= 10.0 && v == std::floor(v);
    };
    const int count = 50;
    for (int k = 0; k < count; ++k) {
        list.appendItem();
        QCOMPARE(inserts.count(), k + 1);
        QCOMPARE(inserts.last().at(1).toInt(), k);
        QCOMPARE(inserts.last().at(2).toInt(), k);
        QCOMPARE(model.rowCount(), k + 1);
        const SurfacePoint point = pointAt(model, k);
        QVERIFY2(isSmallWholeNumber(point.frequency), qPrintable(QString::number(point.frequency)));
        QVERIFY2(isSmallWholeNumber(point.se), qPrintable(QString::number(point.se)));
        QVERIFY2(isSmallWholeNumber(point.position), qPrintable(QString::number(point.position)));
    }
}

QTEST_GUILESS_MAIN(SurfaceModelTest)
#include "tst_surfacemodel.moc"
