#include "curvelistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The chart's curves as the window's list model: checked by Qt's model
// tester through every change, each change told as the rows it touches, and
// a change of look told by its roles alone (the chart then keeps its view).
class TestCurveListModel : public QObject
{
    Q_OBJECT

private slots:
    void staysAModelThroughEveryChange();
    void rowsShowTheirCurves();
    void aChangeOfLookIsToldByItsRoles();
    void onlyWhetherShownIsWritable();
};

namespace
{

const Curve someCurve{{1e6, 2e6}, {10.0, 20.0}};

PlotCurves::Entry method(const QString &name)
{
    return {QStringLiteral("method_") + name, name, someCurve};
}

// The keys as the views see them, row by row.
QStringList shownKeys(const CurveListModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(CurveListModel::KeyRole).toString();
    return list;
}

QStringList curveKeys(const PlotCurves &curves)
{
    QStringList list;
    for (const PlotCurves::Row &row : curves.rows())
        list << row.key;
    return list;
}

} // namespace

// After every change the rows the views were told of are the curves' rows.
void TestCurveListModel::staysAModelThroughEveryChange()
{
    CurveListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy counts(&model, &CurveListModel::countChanged);
    const auto told = [&] { return shownKeys(model) == curveKeys(model.curves()); };

    model.setCurve(PlotCurves::ShownCurve, "Расчёт", someCurve);
    QVERIFY(told());
    model.setCurves(PlotCurves::MethodCurve, {method("a"), method("b"), method("c")});
    QVERIFY(told());
    model.setCurves(PlotCurves::SnapshotCurve, {{"snapshot2", "Снимок 2", someCurve, 1}});
    QVERIFY(told());
    model.setBand(PlotCurves::WarningBand, {{1e6, 2e6}});
    model.setRequiredSE(15);
    QVERIFY(told());
    model.setCurves(PlotCurves::MethodCurve, {method("d")});
    QVERIFY(told());
    model.setCurve(PlotCurves::FullwaveCurve, "openEMS", someCurve);
    model.setBand(PlotCurves::ValidBand, {{1e6, 3e6}});
    model.setShown(0, false);
    QVERIFY(told());
    model.change([](PlotCurves &curves) { curves.clear(PlotCurves::MethodCurve); });
    model.setBand(PlotCurves::WarningBand, {});
    model.setRequiredSE(qQNaN());
    model.clear(PlotCurves::ShownCurve);

    QCOMPARE(shownKeys(model), QStringList({"snapshot2", "fullwave", "fullwaveValid"}));
    QCOMPARE(model.count(), 3);
    QVERIFY(counts.count() >= 6);
}

void TestCurveListModel::rowsShowTheirCurves()
{
    CurveListModel model;
    model.setCurve(PlotCurves::ShownCurve, "Расчёт", someCurve);
    model.setBand(PlotCurves::ValidBand, {{1e6, 3e6}});
    const QModelIndex band = model.index(1);
    QCOMPARE(band.data(CurveListModel::BandRole).toBool(), true);
    QCOMPARE(band.data(CurveListModel::RangesRole).toList().value(0).toMap().value("to").toDouble(),
             3e6);
    QCOMPARE(model.index(0).data(CurveListModel::ValuesRole).value<QVector<double>>(),
             someCurve.values);
    QCOMPARE(model.index(0).data(CurveListModel::LabelRole).toString(), QString("Расчёт"));
    QCOMPARE(model.index(0).data(CurveListModel::ColourRole).value<QColor>(),
             model.curves().rows().value(0).colour);
}

// Hiding a curve and a colour moved on by a new curve change looks only;
// new points change the row itself.
void TestCurveListModel::aChangeOfLookIsToldByItsRoles()
{
    CurveListModel model;
    model.setCurve(PlotCurves::FullwaveCurve, "openEMS", someCurve);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const auto rolesOfRow = [&](int row) {
        QSet<int> roles;
        for (const QList<QVariant> &signal : qAsConst(changed)) {
            if (signal.at(0).toModelIndex().row() == row)
                for (int role : signal.at(2).value<QVector<int>>())
                    roles.insert(role);
        }
        return roles;
    };

    model.setShown(0, false);
    QCOMPARE(rolesOfRow(0), QSet<int>({CurveListModel::ShownRole}));
    changed.clear();
    // Three methods take the set's colours 3, 4 and 5 (tst_plotcurves'
    // table); a full-wave curve claims 5 first and moves the third on.
    model.clear(PlotCurves::FullwaveCurve);
    model.setCurves(PlotCurves::MethodCurve, {method("a"), method("b"), method("c")});
    const QColor before = model.index(2).data(CurveListModel::ColourRole).value<QColor>();
    changed.clear();
    model.setCurve(PlotCurves::FullwaveCurve, "openEMS", someCurve);
    QCOMPARE(rolesOfRow(2), QSet<int>({CurveListModel::ColourRole}));
    QVERIFY(model.index(2).data(CurveListModel::ColourRole).value<QColor>() != before);
    changed.clear();
    model.setCurve(PlotCurves::FullwaveCurve, "openEMS", Curve{{1e6}, {3.0}});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>());
}

void TestCurveListModel::onlyWhetherShownIsWritable()
{
    CurveListModel model;
    model.setCurve(PlotCurves::ShownCurve, "Расчёт", someCurve);
    QVERIFY(!model.setData(model.index(0), "other", CurveListModel::LabelRole));
    QVERIFY(!model.setData(model.index(7), false, CurveListModel::ShownRole));
    QVERIFY(model.setData(model.index(0), false, CurveListModel::ShownRole));
    QCOMPARE(model.curves().rows().value(0).shown, false);
    QVERIFY(model.flags(model.index(0)).testFlag(Qt::ItemIsEditable));
}

QTEST_GUILESS_MAIN(TestCurveListModel)
#include "tst_curvelistmodel.moc"
