#include "qmltranslator.h"
#include "registertypes.h"
#include "surfacemodellist.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

// Gives every test document the two objects the window reaches the backend
// through, fresh for each document, and a scratch folder for result files.
class WindowSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("modList"), new surfaceModelList(engine));
        context->setContextProperty(QStringLiteral("rootItem"), new QmlTranslator(engine));
        context->setContextProperty(QStringLiteral("scratchUrl"),
                                    QUrl::fromLocalFile(m_scratch.path()).toString());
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
    return quick_test_main_with_setup(argc, argv, "window", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_window.moc"
