#include "keywordrequest.h"

#include <methodnames.h>
#include <modelwarnings.h>
#include <parameterassignment.h>

namespace py = pybind11;

ParameterError::ParameterError(const QString &message) : std::runtime_error(utf8(message)) {}

void refuseIf(const QString &problem)
{
    if (!problem.isEmpty())
        throw ParameterError(problem);
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

namespace
{

QString pythonText(const py::handle &value)
{
    return QString::fromStdString(py::str(value).cast<std::string>());
}

bool isNumpyFloat(const py::handle &value)
{
    return py::hasattr(value, "dtype") &&
           py::str(value.attr("dtype").attr("kind")).cast<std::string>() == "f";
}

// What --set would be given for the value: Python's shortest round-trip
// text of a float reads back to the same bits.
QString valueText(const py::handle &value)
{
    if (py::isinstance<py::bool_>(value))
        return value.cast<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (py::isinstance<py::float_>(value) || isNumpyFloat(value))
        return pythonText(py::repr(py::float_(value.cast<double>())));
    return pythonText(value);
}

} // namespace

int methodIndex(const py::object &method)
{
    const QString text = pythonText(method);
    const int index = methodIndexFromText(text);
    if (index < 0)
        throw ParameterError(
            QStringLiteral("unknown method \"%1\" (use %2 or 0-8)").arg(text, methodNameList()));
    return index;
}

SweepRequest requestFromKeywords(const py::kwargs &params, SweepRequest request)
{
    for (const auto &item : params)
        refuseIf(valueProblem(request, pythonText(item.first), valueText(item.second)));
    return request;
}

SweepRequest requestFor(const py::object &method, const py::kwargs &params)
{
    // The method first, as --method comes before every --set.
    SweepRequest request;
    request.params.funcVal = methodIndex(method);
    return requestFromKeywords(params, request);
}

void checkRequest(const SweepRequest &request, bool powerBalance)
{
    refuseIf(parameterProblemsLine(request, powerBalance));
}

void warnOfModel(const SweepRequest &request)
{
    const py::object category = py::module_::import("calyxon").attr("ModelWarning");
    for (const ModelWarning &warning : modelWarnings(request))
        if (PyErr_WarnEx(category.ptr(), utf8(warning.message).c_str(), 2) < 0)
            throw py::error_already_set();
}
