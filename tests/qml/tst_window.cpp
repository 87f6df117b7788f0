#include "fakesolver.h"
#include "fullwavechecker.h"
#include "qmltranslator.h"
#include "registertypes.h"
#include "sweepcontroller.h"

#include <QApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

// Gives every test document the objects the window reaches the backend
// through, fresh for each document, and a scratch folder for result files.
// The full-wave check finds a stand-in solver first on PATH and keeps its
// cache in the scratch folder.
class WindowSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *context = engine->rootContext();
        auto *controller = new SweepController(engine);
        context->setContextProperty(QStringLiteral("modList"), controller);
        context->setContextProperty(
            QStringLiteral("fullwaveChecker"),
            new FullwaveChecker(*controller, m_scratch.filePath(QStringLiteral("cache")), engine));
        context->setContextProperty(QStringLiteral("rootItem"), new QmlTranslator(engine));
        context->setContextProperty(QStringLiteral("scratchUrl"),
                                    QUrl::fromLocalFile(m_scratch.path()).toString());
    }

public:
    bool putSolverOnPath()
    {
        const QString bin = m_scratch.filePath(QStringLiteral("bin"));
        if (!QDir().mkpath(bin) || !writeFakeSolver(bin, FakeSolverEnd::Finishes))
            return false;
        qputenv("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));
        return true;
    }

private:
    QTemporaryDir m_scratch;
};

int main(int argc, char **argv)
{
    // The plot item and the dialogs' fallbacks are widgets.
    QApplication app(argc, argv);
    registerInterfaceTypes();
    WindowSetup setup;
    if (!setup.putSolverOnPath())
        return 1;
    return quick_test_main_with_setup(argc, argv, "window", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_window.moc"
