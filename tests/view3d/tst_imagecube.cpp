// Runs the Qt Quick tests of the enclosure view (tst_*.qml beside this file)
// against the real ImageCube.qml from the resources.
#include "enclosureviewtypes.h"

#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *) { registerEnclosureViewTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(imagecube, Setup)

#include "tst_imagecube.moc"
