#include "language.h"

#include "keywordrequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <clocale>
#include <dlfcn.h>
#include <string>

namespace
{

// The folder of this module's own file.
QString moduleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&selectLanguage), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// Translators need an application object; Qt's constructor would set the
// process's C locale from the environment, which Python leaves alone, so
// the locale is put back.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "calyxon";
    static char *argv[] = {name, nullptr};
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    new QCoreApplication(argc, argv);
    std::setlocale(LC_ALL, locale.c_str());
}

} // namespace

void selectLanguage(const std::string &language)
{
    static QTranslator *translator = nullptr;
    const QString name = QString::fromStdString(language);
    if (name != QLatin1String("ru") && name != QLatin1String("en") && name != QLatin1String("fr"))
        throw ParameterError(
            QStringLiteral("unknown language \"%1\" (use ru, en or fr)").arg(name));
    ensureApplication();
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    if (name == QLatin1String("ru"))
        return;
    const QString catalogue = QStringLiteral("QtLanguage_") + name;
    const QDir folder(moduleFolder());
    if (!translator->load(catalogue, folder.filePath(QStringLiteral(CATALOGUES_FROM_BUILD))) &&
        !translator->load(catalogue, folder.filePath(QStringLiteral(CATALOGUES_FROM_INSTALLED))))
        throw ParameterError(
            QStringLiteral("no translation catalogue for %1 was found; the texts stay in Russian")
                .arg(name));
    QCoreApplication::installTranslator(translator);
}
