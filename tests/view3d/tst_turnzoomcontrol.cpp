#include "fuzzy.h"
#include "turnzoomcontrol.h"

#include <QtTest>
#include <cmath>

class TurnZoomControlTest : public QObject
{
    Q_OBJECT
private slots:
    void drag_data();
    void drag();
    void moveWithoutButtonOnlyFollowsPointer();
    void firstDragStartsFromTheStartPlace();
    void wheel_data();
    void wheel();
    void turnAppliesXBeforeY();
    void resetKeepsPointer();
};

void TurnZoomControlTest::drag_data()
{
    QTest::addColumn<QVector<QPoint>>("path"); // hover start, then the held moves
    QTest::addColumn<double>("rotationX");
    QTest::addColumn<double>("rotationY");
    QTest::addColumn<int>("turnedSignals");

    QTest::newRow("70 px right") << QVector<QPoint>{{100, 100}, {170, 100}} << 0.0 << 1.0 << 1;
    QTest::newRow("70 px down") << QVector<QPoint>{{100, 100}, {100, 170}} << 1.0 << 0.0 << 1;
    QTest::newRow("35 px left, 14 up")
        << QVector<QPoint>{{100, 100}, {65, 86}} << -0.2 << -0.5 << 1;
    QTest::newRow("in steps, there and back")
        << QVector<QPoint>{{100, 100}, {120, 100}, {150, 130}, {100, 100}} << 0.0 << 0.0 << 3;
    QTest::newRow("no motion") << QVector<QPoint>{{100, 100}, {100, 100}} << 0.0 << 0.0 << 0;
}

void TurnZoomControlTest::drag()
{
    QFETCH(QVector<QPoint>, path);
    QFETCH(double, rotationX);
    QFETCH(double, rotationY);
    QFETCH(int, turnedSignals);

    TurnZoomControl control;
    control.move(path.front().x(), path.front().y());
    QSignalSpy turned(&control, &TurnZoomControl::turned);
    QSignalSpy pressed(&control, &TurnZoomControl::pressedChanged);
    control.press();
    for (int i = 1; i < path.size(); ++i)
        control.move(path[i].x(), path[i].y());
    control.release();

    FUZZY_COMPARE(control.rotationX(), rotationX, 1e-12);
    FUZZY_COMPARE(control.rotationY(), rotationY, 1e-12);
    QCOMPARE(turned.count(), turnedSignals);
    QCOMPARE(pressed.count(), 2);
    QVERIFY(!control.pressed());
}

void TurnZoomControlTest::moveWithoutButtonOnlyFollowsPointer()
{
    TurnZoomControl control;
    QSignalSpy turned(&control, &TurnZoomControl::turned);
    control.move(10, 10);
    control.move(300, 200);
    QCOMPARE(turned.count(), 0);
    // The drag starts from where the pointer was last seen, not the press.
    control.press();
    control.move(370, 200);
    FUZZY_COMPARE(control.rotationY(), 1.0, 1e-12);
}

void TurnZoomControlTest::firstDragStartsFromTheStartPlace()
{
    // Before any motion the pointer counts as being at (90, 40).
    TurnZoomControl control;
    control.press();
    control.move(160, 110);
    FUZZY_COMPARE(control.rotationY(), 1.0, 1e-12);
    FUZZY_COMPARE(control.rotationX(), 1.0, 1e-12);
}

void TurnZoomControlTest::wheel_data()
{
    QTest::addColumn<QVector<int>>("deltas");
    QTest::addColumn<double>("zoom");

    QTest::newRow("one notch away") << QVector<int>{120} << 1.125;
    QTest::newRow("one notch towards") << QVector<int>{-120} << 0.875;
    QTest::newRow("three notches away") << QVector<int>{120, 120, 120} << 1.375;
    QTest::newRow("fine-grained wheel, half a notch") << QVector<int>{15, 15, 15, 15} << 1.0625;
    QTest::newRow("there and back") << QVector<int>{120, -120} << 1.0;
}

void TurnZoomControlTest::wheel()
{
    QFETCH(QVector<int>, deltas);
    QFETCH(double, zoom);

    TurnZoomControl control;
    QSignalSpy zoomed(&control, &TurnZoomControl::zoomed);
    for (int delta : deltas)
        control.wheel(delta);
    FUZZY_COMPARE(control.zoom(), zoom, 1e-12);
    QCOMPARE(zoomed.count(), deltas.size());
    // A zoom factor narrows the view: tan(fov / 2) shrinks by the zoom.
    const double halfBase = 25 * M_PI / 180;
    const double halfView = control.fieldOfView() / 2 * M_PI / 180;
    FUZZY_COMPARE(std::tan(halfView), std::tan(halfBase) / zoom, 1e-12);
}

void TurnZoomControlTest::turnAppliesXBeforeY()
{
    TurnZoomControl control;
    control.move(0, 0);
    control.press();
    control.move(70, 70);
    // Rx(1)·Ry(1) (three.js "XYZ" order) takes the front normal +z here;
    // Ry(1)·Rx(1) would give (sin 1 cos 1, -sin 1, cos² 1).
    const QVector3D front = control.turn().map(QVector3D(0, 0, 1));
    FUZZY_COMPARE(front.x(), std::sin(1.0), 1e-6);
    FUZZY_COMPARE(front.y(), -std::sin(1.0) * std::cos(1.0), 1e-6);
    FUZZY_COMPARE(front.z(), std::cos(1.0) * std::cos(1.0), 1e-6);
}

void TurnZoomControlTest::resetKeepsPointer()
{
    TurnZoomControl control;
    control.move(100, 100);
    control.press();
    control.move(170, 170);
    control.wheel(240);
    QSignalSpy turned(&control, &TurnZoomControl::turned);
    QSignalSpy zoomed(&control, &TurnZoomControl::zoomed);
    control.reset();
    QCOMPARE(turned.count(), 1);
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(control.rotationX(), 0.0);
    QCOMPARE(control.rotationY(), 0.0);
    QCOMPARE(control.zoom(), 1.0);
    QCOMPARE(control.fieldOfView(), 50.0);
    QVERIFY(control.turn().isIdentity());
    // The button is still held and the last place is kept.
    control.move(240, 170);
    FUZZY_COMPARE(control.rotationY(), 1.0, 1e-12);
}

QTEST_APPLESS_MAIN(TurnZoomControlTest)
#include "tst_turnzoomcontrol.moc"
