#include "pointarrays.h"

#include "keywordrequest.h"

#include <methodevaluation.h>
#include <parameterrules.h>
#include <parametertable.h>
#include <rulesupport.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace py = pybind11;

namespace
{

using DoubleArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The rule of `name` asked of each end of the values, as if the sweep
// began there; the message names the argument and the value.
void checkByRule(const SweepRequest &request, const char *argument, const char *name,
                 const double *values, py::ssize_t count)
{
    const ParameterRow *row = findParameter(QLatin1String(name));
    for (py::ssize_t i = 0; i < count; ++i) {
        SweepRequest asked = request;
        row->write(asked, values[i]);
        // Only the lower end of the sweep is asked for, with no upper end.
        asked.params.fMaxVal = qInf();
        if (const char *reason = row->rule(values[i], asked, runContext(asked)))
            throw ParameterError(
                QStringLiteral("%1 %2: %3")
                    .arg(QLatin1String(argument))
                    .arg(values[i], 0, 'g', 17)
                    .arg(QCoreApplication::translate(rules::translationContext, reason)));
    }
}

// The smallest and the largest value, or the first not-a-number one.
void checkEnds(const SweepRequest &request, const char *argument, const char *name,
               const double *values, py::ssize_t count)
{
    if (count == 0)
        return;
    const double *nan =
        std::find_if(values, values + count, [](double v) { return std::isnan(v); });
    if (nan != values + count)
        return checkByRule(request, argument, name, nan, 1);
    const auto [lowest, highest] = std::minmax_element(values, values + count);
    checkByRule(request, argument, name, lowest, 1);
    checkByRule(request, argument, name, highest, 1);
}

} // namespace

bool isMagneticField(const std::string &field)
{
    const QString name = QString::fromStdString(field);
    if (name.compare(QLatin1String("electric"), Qt::CaseInsensitive) == 0)
        return false;
    if (name.compare(QLatin1String("magnetic"), Qt::CaseInsensitive) == 0)
        return true;
    throw ParameterError(
        QStringLiteral("unknown field \"%1\" (use electric or magnetic)").arg(name));
}

py::array_t<double> shieldingArray(const SweepRequest &request, const py::object &frequency,
                                   const py::object &position, bool magnetic)
{
    const py::module_ numpy = py::module_::import("numpy");
    const py::object positions = position.is_none() ? py::float_(request.params.pVal) : position;
    const py::tuple broadcast = numpy.attr("broadcast_arrays")(DoubleArray::ensure(frequency),
                                                               DoubleArray::ensure(positions));
    const DoubleArray f = DoubleArray::ensure(broadcast[0]);
    const DoubleArray x = DoubleArray::ensure(broadcast[1]);
    if (!f || !x)
        throw py::error_already_set();
    const py::ssize_t count = f.size();
    checkEnds(request, "frequency", "fMinVal", f.data(), count);
    checkEnds(request, "position", "pVal", x.data(), count);

    py::array_t<double> se(std::vector<py::ssize_t>(f.shape(), f.shape() + f.ndim()));
    double *out = se.mutable_data();
    const double *fs = f.data();
    const double *xs = x.data();
    {
        py::gil_scoped_release unlocked;
        MethodEvaluation method(request);
        for (py::ssize_t i = 0; i < count; ++i) {
            const shielding::PointShielding both = method.at(fs[i], xs[i]);
            out[i] = magnetic ? both.magnetic : both.electric;
        }
    }
    return se;
}
