#include "fuzzy.h"
#include "launcherentry.h"
#include "taskbarprogress.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QProcess>
#include <QtTest>

namespace
{

QStringList capturedWarnings;

void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        capturedWarnings.append(message);
}

} // namespace

// Collects the launcher updates seen by a second connection to the bus.
class UpdateListener : public QObject
{
    Q_OBJECT

public:
    QList<QDBusMessage> updates;

public slots:
    void onUpdate(const QDBusMessage &message) { updates.append(message); }
};

class TestTaskbarProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fraction_data();
    void fraction();
    void declarationIsPublishedAsOneUpdate();
    void unchangedStateSendsNothing();
    void hidingAndDestructionHideTheBar();
    void silentWithoutBus();

private:
    double progressOf(const QDBusMessage &update) const;
    bool visibilityOf(const QDBusMessage &update) const;

    QProcess m_busDaemon;
    UpdateListener m_listener;
};

void TestTaskbarProgress::initTestCase()
{
    m_busDaemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    QVERIFY2(m_busDaemon.waitForStarted(), "dbus-daemon is not installed");
    QVERIFY(m_busDaemon.waitForReadyRead());
    const QByteArray address = m_busDaemon.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Read by QDBusConnection::sessionBus() on its first use.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    QDBusConnection listener =
        QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("listener"));
    QVERIFY(listener.isConnected());
    QVERIFY(listener.connect(QString(), QString(), launcherentry::interfaceName,
                             QStringLiteral("Update"), &m_listener, SLOT(onUpdate(QDBusMessage))));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestTaskbarProgress::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
    m_busDaemon.terminate();
    m_busDaemon.waitForFinished();
}

// Updates of a previous test (its objects' last "hide") may still be on the
// way: send a marker on the same connection and wait for it, since the bus
// keeps the order of one sender's messages.
void TestTaskbarProgress::init()
{
    const QString marker = QStringLiteral("marker://") + QTest::currentTestFunction();
    QDBusMessage update = QDBusMessage::createSignal(
        launcherentry::objectPath, launcherentry::interfaceName, QStringLiteral("Update"));
    update << marker << QVariantMap();
    QVERIFY(QDBusConnection::sessionBus().send(update));
    QTRY_VERIFY(!m_listener.updates.isEmpty() &&
                m_listener.updates.last().arguments().at(0).toString() == marker);
    m_listener.updates.clear();
}

void TestTaskbarProgress::fraction_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("percent") << 0.0 << 100.0 << 37.5 << 0.375;
    QTest::newRow("offset range") << 10.0 << 20.0 << 15.0 << 0.5;
    QTest::newRow("above the range") << 0.0 << 100.0 << 150.0 << 1.0;
    QTest::newRow("below the range") << 0.0 << 100.0 << -5.0 << 0.0;
    QTest::newRow("empty range") << 50.0 << 50.0 << 50.0 << 0.0;
    QTest::newRow("reversed range") << 100.0 << 0.0 << 50.0 << 0.0;
}

void TestTaskbarProgress::fraction()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(double, expected);

    TaskbarProgress progress;
    progress.setMinimum(minimum);
    progress.setMaximum(maximum);
    progress.setValue(value);
    FUZZY_COMPARE(progress.fraction(), expected, 1e-15);
}

void TestTaskbarProgress::declarationIsPublishedAsOneUpdate()
{
    TaskbarProgress progress;
    QSignalSpy valueSpy(&progress, &TaskbarProgress::valueChanged);
    progress.setVisible(true);
    progress.setMinimum(0.0);
    progress.setMaximum(200.0);
    progress.setValue(75.0);
    QCOMPARE(valueSpy.count(), 1);

    QTRY_COMPARE(m_listener.updates.size(), 1);
    const QDBusMessage update = m_listener.updates.first();
    QCOMPARE(update.path(), launcherentry::objectPath);
    QCOMPARE(update.member(), QStringLiteral("Update"));
    QCOMPARE(update.arguments().at(0).toString(), QStringLiteral("application://calyxon.desktop"));
    FUZZY_COMPARE(progressOf(update), 0.375, 1e-15);
    QCOMPARE(visibilityOf(update), true);
}

void TestTaskbarProgress::unchangedStateSendsNothing()
{
    TaskbarProgress progress;
    progress.setVisible(true);
    progress.setValue(40.0);
    QTRY_COMPARE(m_listener.updates.size(), 1);

    QSignalSpy valueSpy(&progress, &TaskbarProgress::valueChanged);
    progress.setValue(40.0);
    QCOMPARE(valueSpy.count(), 0);
    QCoreApplication::processEvents();
    // Finer than the launcher can show.
    progress.setValue(40.00001);
    QCoreApplication::processEvents();
    // The bus keeps order: anything sent before this update would arrive first.
    progress.setValue(60.0);
    QTRY_COMPARE(m_listener.updates.size(), 2);
    FUZZY_COMPARE(progressOf(m_listener.updates.at(1)), 0.6, 1e-15);
}

void TestTaskbarProgress::hidingAndDestructionHideTheBar()
{
    auto *progress = new TaskbarProgress;
    progress->setVisible(true);
    progress->setValue(10.0);
    QTRY_COMPARE(m_listener.updates.size(), 1);

    progress->setVisible(false);
    QTRY_COMPARE(m_listener.updates.size(), 2);
    QCOMPARE(visibilityOf(m_listener.updates.at(1)), false);

    progress->setVisible(true);
    QTRY_COMPARE(m_listener.updates.size(), 3);
    delete progress;
    QTRY_COMPARE(m_listener.updates.size(), 4);
    QCOMPARE(visibilityOf(m_listener.updates.at(3)), false);
}

void TestTaskbarProgress::silentWithoutBus()
{
    QDBusConnection absent = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/calyxon-bus"), QStringLiteral("absent"));
    QVERIFY(!absent.isConnected());

    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    const bool sent = launcherentry::publishProgress(absent, 0.5, true);
    qInstallMessageHandler(previous);
    QDBusConnection::disconnectFromBus(QStringLiteral("absent"));

    QVERIFY(!sent);
    QCOMPARE(capturedWarnings, QStringList());
}

double TestTaskbarProgress::progressOf(const QDBusMessage &update) const
{
    return qdbus_cast<QVariantMap>(update.arguments().at(1))
        .value(QStringLiteral("progress"))
        .toDouble();
}

bool TestTaskbarProgress::visibilityOf(const QDBusMessage &update) const
{
    return qdbus_cast<QVariantMap>(update.arguments().at(1))
        .value(QStringLiteral("progress-visible"))
        .toBool();
}

QTEST_GUILESS_MAIN(TestTaskbarProgress)
#include "tst_taskbarprogress.moc"
