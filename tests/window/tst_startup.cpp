#include "registertypes.h"
#include "startup.h"
#include "sweepcontroller.h"
#include "systemmemory.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// Start-up runs its own application object, so these tests run without one.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void memoryLineInWholeMebibytes_data();
    void memoryLineInWholeMebibytes();
    void missingMainDocumentEndsWithMinusOne();
    void controllerCannotBeCreatedFromADocument();
};

void StartupTest::memoryLineInWholeMebibytes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("line");
    QTest::newRow("8 GiB") << quint64(8589934592ULL) << QStringLiteral("RAM: 8192 MB");
    QTest::newRow("rounded down") << quint64((3ULL << 20) + 1048575) << QStringLiteral("RAM: 3 MB");
    QTest::newRow("1 TiB") << quint64(1ULL << 40) << QStringLiteral("RAM: 1048576 MB");
}

void StartupTest::memoryLineInWholeMebibytes()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, line);
    QCOMPARE(memoryLogLine(bytes), line);
    QCOMPARE(memoryLogLine(std::nullopt), QStringLiteral("Unknown RAM"));
    QVERIFY(totalPhysicalMemory().value_or(0) > 0);
}

void StartupTest::missingMainDocumentEndsWithMinusOne()
{
    int argc = 1;
    char name[] = "calyxon";
    char *argv[] = {name, nullptr};
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^RAM: \\d+ MB$")));
    // Qt's own words, in the window's starting language (Russian) when Qt's
    // catalogues are installed.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("No such file|Нет такого файла")));
    QCOMPARE(runApplication(argc, argv, QUrl(QStringLiteral("qrc:/no-such-window.qml"))), -1);
}

void StartupTest::controllerCannotBeCreatedFromADocument()
{
    int argc = 1;
    char name[] = "calyxon";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    registerInterfaceTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import SfModel 1.0\nSurfaceModelList {}\n", QUrl());
    QVERIFY(component.isError());
    QVERIFY2(component.errorString().contains(QStringLiteral("Coudlnt be created")),
             qPrintable(component.errorString()));

    QQmlComponent model(&engine);
    // The model takes the controller through its property of that type.
    SweepController controller;
    model.setData("import SfModel 1.0\nSurfaceModel {}\n", QUrl());
    QScopedPointer<QObject> created(model.create());
    QVERIFY2(created, qPrintable(model.errorString()));
    QVERIFY(created->setProperty("list", QVariant::fromValue(&controller)));
    QCOMPARE(created->property("list").value<SweepController *>(), &controller);
}

QTEST_APPLESS_MAIN(StartupTest)
#include "tst_startup.moc"
