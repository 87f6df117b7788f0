#include "fullwavejobs.h"

#include "keywordrequest.h"

#include <fullwavejob.h>
#include <methodcatalogue.h>
#include <observationpositions.h>
#include <parameterfile.h>
#include <parametertable.h>
#include <requestjob.h>
#include <sweep.h>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <QFile>

namespace py = pybind11;

namespace
{

// A job folder that cannot be written or read; the reason names it.
class FullwaveJobError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::vector<double> toVector(const QVector<double> &values)
{
    return std::vector<double>(values.cbegin(), values.cend());
}

// Rows by frequency, columns by position, as calyxon.shielding's grid.
py::array_t<double> byFrequency(const std::vector<std::vector<double>> &byPosition,
                                std::size_t frequencies)
{
    py::array_t<double> array({py::ssize_t(frequencies), py::ssize_t(byPosition.size())});
    auto cells = array.mutable_unchecked<2>();
    for (std::size_t p = 0; p < byPosition.size(); ++p)
        for (std::size_t f = 0; f < frequencies; ++f)
            cells(f, p) = byPosition[p][f];
    return array;
}

std::string fullwaveJob(const std::string &folder, const py::object &method,
                        const std::string &preset, const std::string &model,
                        const py::kwargs &params)
{
    const SweepRequest request = requestFor(method, params);
    checkRequest(request);
    const std::optional<fullwave::Preset> chosenPreset =
        fullwave::presetFromName(QString::fromStdString(preset));
    if (!chosenPreset)
        throw ParameterError(QStringLiteral("unknown preset \"%1\" (use coarse or fine)")
                                 .arg(QString::fromStdString(preset)));
    const std::optional<fullwave::ModelChoice> choice =
        fullwave::modelChoiceFromName(QString::fromStdString(model));
    if (!choice)
        throw ParameterError(QStringLiteral("unknown model \"%1\" (use whole or symmetric)")
                                 .arg(QString::fromStdString(model)));
    const QString path = QString::fromStdString(folder);
    const QString problem = fullwave::jobFolderProblem(path);
    if (!problem.isEmpty())
        throw FullwaveJobError(utf8(problem));
    const fullwave::RequestJob job = fullwave::writeRequestJob(
        request, toVector(observationPositions(request)), toVector(sweepFrequencies(request)),
        *chosenPreset, *choice, fullwave::RecordChoice::Fitted, path);
    if (job.outcome == fullwave::RequestJob::Outcome::NoModel)
        throw ParameterError(job.message);
    if (job.outcome == fullwave::RequestJob::Outcome::CannotWrite)
        throw FullwaveJobError(utf8(job.message));
    return utf8(job.message);
}

py::dict parametersOf(const QString &folder)
{
    QFile file(fullwave::jobParameterFile(folder));
    SweepRequest request;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !applyParameterFile(request, file.readAll(), &error))
        throw FullwaveJobError(utf8(QStringLiteral("%1: %2").arg(
            file.fileName(), error.isEmpty() ? file.errorString() : error)));
    py::dict values;
    for (const ParameterRow &row : parameterTable()) {
        const QVariant value = row.read(request);
        if (row.type == QMetaType::Double)
            values[row.name] = value.toDouble();
        else if (row.type == QMetaType::Int)
            values[row.name] = value.toInt();
        else if (row.type == QMetaType::Bool)
            values[row.name] = value.toBool();
        else
            values[row.name] = utf8(value.toString());
    }
    return values;
}

py::object fullwaveCollect(const std::string &folder)
{
    const QString path = QString::fromStdString(folder);
    QString error;
    std::optional<fullwave::CollectedJob> job;
    {
        py::gil_scoped_release unlocked;
        job = fullwave::collectJob(path, &error);
    }
    if (!job)
        throw FullwaveJobError(utf8(error));
    const fullwave::FullwaveResult &result = job->result;
    const std::size_t frequencies = result.frequencies.size();
    py::dict fields;
    const py::dict parameters = parametersOf(path);
    fields["method"] = shielding::findMethod(parameters["funcVal"].cast<int>())->commandLineName;
    fields["parameters"] = parameters;
    fields["frequency"] = py::array_t<double>(py::cast(result.frequencies));
    fields["position"] = py::array_t<double>(py::cast(result.positions));
    fields["se"] = byFrequency(result.se, frequencies);
    fields["noise_floor"] = byFrequency(result.noiseFloor, frequencies);
    fields["sm"] = result.hasMagnetic() ? py::object(byFrequency(result.sm, frequencies))
                                        : py::object(py::none());
    fields["sm_noise_floor"] = result.hasMagnetic()
                                   ? py::object(byFrequency(result.smNoiseFloor, frequencies))
                                   : py::object(py::none());
    fields["valid_band"] = py::make_tuple(result.validLow, result.validHigh);
    return py::module_::import("types").attr("SimpleNamespace")(**fields);
}

} // namespace

void defineFullwaveJobs(py::module_ &module)
{
    py::register_exception<FullwaveJobError>(module, "FullwaveJobError", PyExc_OSError)
        .attr("__doc__") = "A full-wave job folder that cannot be written or collected; the "
                           "message says why.";
    module.def("fullwave_job", &fullwaveJob,
               "fullwave_job(folder, method, preset=\"coarse\", model=\"symmetric\", **params)"
               " -> str\n\n"
               "Writes the full-wave job of the method's enclosure on the sweep's grid into\n"
               "`folder` (new or empty), as calyxon-cli --fullwave-job FOLDER [--fullwave\n"
               "PRESET] [--fullwave-model MODEL] does: the openEMS input, the manifest with the\n"
               "command to run in the folder, and parameters.json.  The solver is not run here:\n"
               "run the folder's command (or a batch scheduler), then fullwave_collect(folder).\n"
               "Returns calyxon-cli's line: where, the model's shape and its cost.\n",
               py::arg("folder"), py::arg("method"), py::arg("preset") = "coarse",
               py::arg("model") = "symmetric");
    module.def("fullwave_collect", &fullwaveCollect,
               "fullwave_collect(folder)\n\n"
               "The full-wave curves of a finished job folder, as calyxon-cli\n"
               "--fullwave-collect FOLDER reads them.  Returns a namespace: method, parameters\n"
               "(the job's parameter set, for calyxon.shielding(method, frequency[:, None],\n"
               "position[None, :], **parameters)), frequency (Hz), position (m), se and\n"
               "noise_floor (dB, frequency x position: the SE is vouched for below its noise\n"
               "floor), sm and sm_noise_floor (the magnetic SE, None without H probes),\n"
               "valid_band (Hz).  Raises calyxon.FullwaveJobError for an unfinished or damaged\n"
               "job.\n",
               py::arg("folder"));
}
