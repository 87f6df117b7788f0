// The `calyxon` Python module: the engine of calyxon-cli for scripts and
// notebooks, numpy arrays in and out, with the command line's vocabulary
// (the parameter table's names as keywords), numbers and refusals.

#include "fullwavejobs.h"
#include "helptexts.h"
#include "keywordrequest.h"
#include "language.h"
#include "pointarrays.h"

#include <designquestion.h>
#include <designreport.h>
#include <methodbias.h>
#include <methodnames.h>
#include <modelwarnings.h>
#include <observationpositions.h>
#include <parametertable.h>
#include <parametervariation.h>
#include <powerbalancecurve.h>
#include <rulesofthumbcurves.h>
#include <sweep.h>
#include <touchstone.h>

#include <methodcatalogue.h>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>

namespace py = pybind11;

namespace
{

template <typename Values> py::array_t<double> toArray(const Values &values)
{
    py::array_t<double> array(py::ssize_t(values.size()));
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

// The frequencies given, or those of the request's sweep.
QVector<double> frequenciesOf(const py::object &frequency, const SweepRequest &request)
{
    if (frequency.is_none())
        return sweepFrequencies(request);
    const auto array =
        py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(frequency);
    if (!array)
        throw py::error_already_set();
    return QVector<double>(array.data(), array.data() + array.size());
}

py::object namespaceOf(const py::dict &fields)
{
    return py::module_::import("types").attr("SimpleNamespace")(**fields);
}

py::object defaultOf(const ParameterRow &row)
{
    const QVariant value = row.defaultValue();
    switch (row.type) {
    case QMetaType::Double:
        return py::float_(value.toDouble());
    case QMetaType::Int:
        return py::int_(value.toInt());
    case QMetaType::Bool:
        return py::bool_(value.toBool());
    default:
        return py::str(utf8(value.toString()));
    }
}

py::list methodNames()
{
    py::list names;
    for (const shielding::MethodInfo &method : shielding::methodCatalogue())
        names.append(method.commandLineName);
    return names;
}

py::dict defaults()
{
    py::dict values;
    for (const ParameterRow &row : parameterTable())
        values[row.name] = defaultOf(row);
    return values;
}

py::list warningTexts(const SweepRequest &request)
{
    py::list texts;
    for (const ModelWarning &warning : modelWarnings(request))
        texts.append(utf8(warning.message));
    return texts;
}

py::tuple sweepGrid(const py::kwargs &params)
{
    const SweepRequest request = requestFromKeywords(params);
    checkRequest(request);
    return py::make_tuple(toArray(sweepFrequencies(request)),
                          toArray(observationPositions(request)));
}

py::array_t<double> shieldingOf(const py::object &method, const py::object &frequency,
                                const py::object &position, const std::string &field,
                                const py::kwargs &params)
{
    const SweepRequest request = requestFor(method, params);
    const bool magnetic = isMagneticField(field);
    checkRequest(request);
    warnOfModel(request);
    return shieldingArray(request, frequency, position, magnetic);
}

py::list check(const py::object &method, const py::kwargs &params)
{
    const SweepRequest request = requestFor(method, params);
    checkRequest(request);
    return warningTexts(request);
}

std::pair<double, double> rangeOf(const py::object &pair, const char *argument)
{
    const auto values = pair.cast<std::vector<double>>();
    if (values.size() != 2)
        throw ParameterError(QStringLiteral("%1 is not a pair (low, high)").arg(argument));
    return {values[0], values[1]};
}

py::object design(const py::object &method, const std::string &parameter, const std::string &goal,
                  double requiredSE, const py::object &band, const py::object &within,
                  const py::kwargs &params)
{
    const SweepRequest request = requestFor(method, params);
    if (goal != "max" && goal != "min")
        throw ParameterError(
            QStringLiteral("goal \"%1\" is not max or min").arg(QString::fromStdString(goal)));
    checkRequest(request);
    DesignQuestion question;
    question.name = QString::fromStdString(parameter);
    question.largest = goal == "max";
    question.requiredSE = requiredSE;
    std::tie(question.bandLow, question.bandHigh) = rangeOf(band, "band");
    if (!within.is_none())
        std::tie(question.rangeLow, question.rangeHigh) = rangeOf(within, "within");

    DesignAnswer answer;
    {
        py::gil_scoped_release unlocked;
        answer = answerDesignQuestion(request, question);
    }
    if (answer.outcome == DesignAnswer::Outcome::BadQuestion)
        throw ParameterError(answer.problem);
    const bool found = answer.outcome == DesignAnswer::Outcome::Found;
    py::dict fields;
    fields["parameter"] = parameter;
    fields["found"] = found;
    fields["value"] = found ? answer.value : std::nan("");
    fields["text"] =
        found ? utf8(designAnswerText(answer.value, question.largest, answer.wholeNumbers))
              : std::string();
    fields["limiting_frequency"] = found ? answer.limitingFrequency : std::nan("");
    fields["lowest_se"] = found ? answer.lowestSE : std::nan("");
    fields["at_range_end"] = answer.atRangeEnd;
    fields["stretches"] = answer.stretches;
    fields["range"] = py::make_tuple(answer.rangeLow, answer.rangeHigh);
    fields["whole_numbers"] = answer.wholeNumbers;
    fields["evaluations"] = answer.evaluations;
    py::list notes;
    if (found) {
        for (const QString &line : designAnswerLines(question, answer))
            notes.append(utf8(line));
    } else {
        for (const QString &line : designNoAnswerLines(question, answer, request.params.pVal))
            notes.append(utf8(line));
    }
    fields["notes"] = notes;
    fields["warnings"] =
        found ? warningTexts(withValue(request, *findParameter(question.name), answer.value))
              : py::list();
    return namespaceOf(fields);
}

py::object powerBalance(const py::object &frequency, const py::kwargs &params)
{
    const SweepRequest request = requestFromKeywords(params);
    checkRequest(request, true);
    const QVector<double> frequencies = frequenciesOf(frequency, request);
    PowerBalanceCurve curve;
    {
        py::gil_scoped_release unlocked;
        curve = powerBalanceCurve(request, frequencies);
    }
    py::dict fields;
    fields["frequency"] = toArray(curve.se.frequencies);
    fields["se"] = toArray(curve.se.values);
    fields["q"] = toArray(curve.q);
    fields["first_mode"] = curve.firstMode;
    fields["f60"] = curve.f60;
    fields["f60_weyl"] = curve.f60Weyl;
    fields["schroeder"] = curve.schroeder;
    return namespaceOf(fields);
}

// One band of the trust table: the per-case means' range, the mean
// |difference| weighted by points, the cases (NaN and 0 where not measured).
py::object bandOf(const BandRange &band)
{
    const bool measured = band.cases > 0;
    py::dict fields;
    fields["lowest"] = measured ? band.lowest : std::nan("");
    fields["highest"] = measured ? band.highest : std::nan("");
    fields["mean_abs"] = measured ? band.meanAbs : std::nan("");
    fields["cases"] = band.cases;
    return namespaceOf(fields);
}

py::object trust(const py::object &method, const py::kwargs &params)
{
    const SweepRequest request = requestFor(method, params);
    checkRequest(request);
    const MethodBias bias =
        methodBias(shielding::MethodIndex(request.params.funcVal),
                   measuredModeOrder(request.params.mVal), measuredModeOrder(request.params.nVal));
    py::dict fields;
    fields["method"] = shielding::findMethod(request.params.funcVal)->commandLineName;
    fields["enclosures"] = bias.enclosures;
    fields["cases"] = bias.cases;
    fields["below"] = bandOf(bias.below);
    fields["around"] = bandOf(bias.around);
    fields["above"] = bandOf(bias.above);
    fields["resonance_shift"] = bias.enclosures > 0 ? bias.resonanceShift : std::nan("");
    fields["trends_only"] = bias.enclosures > 0 && trendsOnly(bias);
    fields["line"] = utf8(requestBiasLine(request));
    return namespaceOf(fields);
}

py::dict rulesOfThumb(const py::object &method, const py::object &frequency,
                      const py::kwargs &params)
{
    const SweepRequest request = requestFor(method, params);
    checkRequest(request);
    py::dict curves;
    for (const RuleOfThumbCurve &rule :
         ruleOfThumbCurves(request, frequenciesOf(frequency, request)))
        curves[utf8(rule.column).c_str()] = toArray(rule.curve.values);
    return curves;
}

// A file the engine cannot read as it is: the reason names the file and
// the line.
class DataFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

TouchstoneS21 touchstoneOf(const std::string &path)
{
    QString error;
    const std::optional<TouchstoneS21> data = readTouchstone(QString::fromStdString(path), &error);
    if (!data)
        throw DataFileError(utf8(error));
    return *data;
}

py::object measuredShieldingOf(const std::string &path, const py::object &reference)
{
    const TouchstoneS21 withEnclosure = touchstoneOf(path);
    std::optional<TouchstoneS21> withoutEnclosure;
    if (!reference.is_none())
        withoutEnclosure = touchstoneOf(py::str(reference).cast<std::string>());
    QString error;
    const std::optional<QVector<double>> se =
        measuredShielding(withEnclosure, withoutEnclosure ? &*withoutEnclosure : nullptr, &error);
    if (!se)
        throw DataFileError(utf8(error));
    py::dict fields;
    fields["frequency"] = toArray(withEnclosure.frequencies);
    fields["se"] = toArray(*se);
    return namespaceOf(fields);
}

} // namespace

PYBIND11_MODULE(calyxon, m)
{
    m.doc() = moduleHelp();
    const py::object parameterError =
        py::register_exception<ParameterError>(m, "ParameterError", PyExc_ValueError);
    parameterError.attr("__doc__") = "A value calyxon-cli would refuse; the message is the "
                                     "command line's and names the parameter.";
    m.attr("ModelWarning") = py::reinterpret_steal<py::object>(PyErr_NewExceptionWithDoc(
        "calyxon.ModelWarning",
        "An assumption of the method's model that the parameters break: the results may not "
        "be trustworthy.",
        PyExc_UserWarning, nullptr));

    py::register_exception<DataFileError>(m, "DataFileError", PyExc_ValueError).attr("__doc__") =
        "A data file that cannot be read as it is; the message names the "
        "file and the line.";
    m.def("measured_shielding", &measuredShieldingOf, measuredShieldingHelp().c_str(),
          py::arg("path"), py::arg("reference") = py::none());
    defineFullwaveJobs(m);
    m.def("set_language", &selectLanguage,
          "set_language(language)\n\nThe language of the rules' messages, the model's warnings "
          "and the trust line, as calyxon-cli --language: \"ru\" (default), \"en\" or \"fr\".",
          py::arg("language"));
    m.def("methods", &methodNames, "The methods' command-line names, in index order.");
    m.def("defaults", &defaults, "Every parameter's default value, by name.");
    m.def("sweep_grid", &sweepGrid, sweepGridHelp().c_str());
    m.def("shielding", &shieldingOf, shieldingHelp().c_str(), py::arg("method"),
          py::arg("frequency"), py::arg("position") = py::none(), py::arg("field") = "electric");
    m.def("check", &check, checkHelp().c_str(), py::arg("method"));
    m.def("design", &design, designHelp().c_str(), py::arg("method"), py::arg("parameter"),
          py::arg("goal"), py::kw_only(), py::arg("required_se"), py::arg("band"),
          py::arg("within") = py::none());
    m.def("power_balance", &powerBalance, powerBalanceHelp().c_str(),
          py::arg("frequency") = py::none());
    m.def("trust", &trust, trustHelp().c_str(), py::arg("method"));
    m.def("rules_of_thumb", &rulesOfThumb, rulesOfThumbHelp().c_str(), py::arg("method"),
          py::arg("frequency") = py::none());
}
