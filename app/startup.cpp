#include "startup.h"

#include "applicationidentity.h"
#include "fullwavechecker.h"
#include "qmltranslator.h"
#include "registertypes.h"
#include "sweepcontroller.h"
#include "systemmemory.h"
#include "terminationsignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int runApplication(int &argc, char **argv, const QUrl &mainDocument)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QmlTranslator translator;
    qDebug().noquote() << memoryLogLine(totalPhysicalMemory());

    nameApplication();
    QApplication app(argc, argv);
    // Qt's own --help and --version; the window reads no other option yet.
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    options.process(app);
    // The window starts in Russian: Qt's own buttons and dialogs too, and
    // numbers with a decimal comma.
    translator.selectLanguage(QStringLiteral("ru_RU"));
    translator.selectLocale(QStringLiteral("ru_RU"));
    registerInterfaceTypes();
    SweepController controller;
    FullwaveChecker fullwaveChecker(controller);
    // Ending on a signal as on closing the window: the checker's end stops
    // a running solver, waits for it and removes its folder.
    TerminationSignals stopSignals;
    QObject::connect(&stopSignals, &TerminationSignals::caught, &app, [](int signal) {
        QCoreApplication::exit(TerminationSignals::exitCodeFor(signal));
    });

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("modList"), &controller);
    engine.rootContext()->setContextProperty(QStringLiteral("rootItem"), &translator);
    engine.rootContext()->setContextProperty(QStringLiteral("fullwaveChecker"), &fullwaveChecker);
    engine.load(mainDocument);
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
