// Writes the manual page calyxon-cli(1) from its template and the program's
// own tables, at build time:
//   calyxon-cli-manual-page TEMPLATE OUTPUT
#include "commandline.h"
#include "manualpage.h"

#include <checkedsavefile.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: calyxon-cli-manual-page TEMPLATE OUTPUT\n");
        return 2;
    }
    QFile pageTemplate(arguments[1]);
    if (!pageTemplate.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    const QString page = manualPage(QString::fromUtf8(pageTemplate.readAll()), CommandLine());
    QString error;
    if (!writeWholeFile(arguments[2], page.toUtf8(), &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(arguments[2]), qPrintable(error));
        return 1;
    }
    return 0;
}
