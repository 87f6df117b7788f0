#include "startup.h"

#include "fullwavechecker.h"
#include "qmltranslator.h"
#include "registertypes.h"
#include "sweepcontroller.h"
#include "systemmemory.h"

#include <QApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int runApplication(int &argc, char **argv, const QUrl &mainDocument)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QmlTranslator translator;
    qDebug().noquote() << memoryLogLine(totalPhysicalMemory());

    QApplication app(argc, argv);
    registerInterfaceTypes();
    SweepController controller;
    FullwaveChecker fullwaveChecker(controller);

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("modList"), &controller);
    engine.rootContext()->setContextProperty(QStringLiteral("rootItem"), &translator);
    engine.rootContext()->setContextProperty(QStringLiteral("fullwaveChecker"), &fullwaveChecker);
    engine.load(mainDocument);
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
