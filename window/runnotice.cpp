#include "runnotice.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

QString runNotice(const CalculationResult &result)
{
    if (!result.failure.isEmpty())
        return result.failure;
    const int count = result.points.size();
    const int infinite =
        int(std::count_if(result.points.cbegin(), result.points.cend(),
                          [](const SurfacePoint &point) { return std::isinf(point.se); }));
    QStringList said;
    if (count == 0 && !result.stopped)
        said << QCoreApplication::translate("SweepController", "Расчёт не дал ни одной точки.");
    if (result.undefinedPoints > 0)
        said << QCoreApplication::translate("SweepController",
                                            "У %1 из %2 точек ЭЭ не определена (не число).")
                    .arg(result.undefinedPoints)
                    .arg(count);
    if (infinite == count && count > 0)
        said << QCoreApplication::translate("SweepController",
                                            "ЭЭ бесконечна во всех точках: график пуст.");
    else if (infinite > 0)
        said << QCoreApplication::translate("SweepController", "У %1 из %2 точек ЭЭ бесконечна.")
                    .arg(infinite)
                    .arg(count);
    return said.join(QLatin1Char(' '));
}

QString unreadDataFileNotice(const QString &file)
{
    return file.isEmpty()
               ? QCoreApplication::translate(
                     "SweepController", "Файл данных не выбран: выберите его на странице расчёта.")
               : QCoreApplication::translate("SweepController", "Файл данных «%1» не открывается.")
                     .arg(file);
}
