#include "startup.h"

int main(int argc, char *argv[])
{
    return runApplication(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")));
}
