#include "commandline.h"

#include "methodnames.h"
#include "parametertable.h"
#include "parametertext.h"
#include "plotfile.h"
#include "sweeprequest.h"

#include <writetarget.h>

#include <QRegularExpression>
#include <algorithm>

namespace
{

const QStringList frequencyUnits = {QStringLiteral("Hz"), QStringLiteral("MHz"),
                                    QStringLiteral("GHz")};
const QStringList locales = {QStringLiteral("ru_RU"), QStringLiteral("en_US"),
                             QStringLiteral("fr_FR")};
const QStringList languages = {QStringLiteral("ru"), QStringLiteral("en"), QStringLiteral("fr")};
// In the order of ShieldingField.
const QStringList fields = {QStringLiteral("electric"), QStringLiteral("magnetic"),
                            QStringLiteral("both")};
const QString powerBalanceName = QLatin1String(powerBalanceCommandName);

// Large enough for a poster, small enough that a typing slip cannot ask
// for gigabytes of pixels.
const int largestPlotSide = 10000;
// More solvers at once than any desktop has cores for.
const int largestJobCount = 64;

int indexIgnoringCase(const QStringList &list, const QString &text)
{
    for (int index = 0; index < list.size(); ++index) {
        if (list[index].compare(text, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

Failure badInput(const QString &message)
{
    return {ExitBadInput, message};
}

QString parameterHelp()
{
    return QStringLiteral("\nParameters (--set NAME=VALUE), with their defaults:\n") +
           parameterListText() + QStringLiteral("\nMethods (--method NAME or INDEX):\n") +
           methodListText();
}

} // namespace

CommandLine::CommandLine()
{
    m_parser.setApplicationDescription(QStringLiteral(
        "Runs one shielding-effectiveness sweep (SE in dB over frequency x observation point)\n"
        "with the window's controller and writes the results to files."));
    m_optionTable = {
        {{"h", "help", "help-all"},
         "Shows the options, every parameter with its unit and default, the methods and the exit "
         "statuses, then exits."},
        {"method",
         "Method by name or index 0-8 (list below), or power-balance: the average SE of the "
         "box against frequency (--csv frequency_hz,se_db,q; f60 on standard error).",
         "NAME|INDEX"},
        {"field",
         "Field of the SE written and plotted: electric (default, se_db), magnetic (sm_db) or "
         "both (se_db,sm_db in the CSV, two curves in the plot).",
         "electric|magnetic|both"},
        {"set",
         "Sets a parameter (list below); repeatable, applied in order after --params, "
         "--method and --data-file. Decimal point, no group separators; flags "
         "true/false/1/0.",
         "NAME=VALUE"},
        {"params", "Reads a parameter set (JSON) before everything else; - for standard input.",
         "FILE.json"},
        {"save-params", "Writes the parameter set the sweep used (JSON); - for standard output.",
         "FILE.json"},
        {"data-file",
         "File mode: SE from a data file (frequency TAB value lines), or measured in a "
         "Touchstone .s2p file (SE = -20 log10 |S21|); - for standard input.",
         "FILE"},
        {"unit", "Frequency unit of the data file: Hz, MHz or GHz.", "UNIT"},
        {"out",
         "Writes the result file, byte for byte as the window saves it; - for standard output.",
         "FILE"},
        {"csv",
         "Writes frequency_hz,se_db,position_m with 17 significant digits; - for standard "
         "output. An output to standard output implies --quiet.",
         "FILE"},
        {"plot", "Draws SE against frequency at one position; .png, .pdf or .svg.", "FILE"},
        {"at",
         "Position of the plotted curve in m (the nearest computed one; default: the "
         "first).",
         "X"},
        {"plot-size", "Size of the plot in pixels (points for PDF and SVG). Default 800x500.",
         "WIDTHxHEIGHT"},
        {"locale",
         "Decimal separator of the result file: ru_RU (comma, default), en_US or "
         "fr_FR (point).",
         "LOCALE"},
        {"language",
         "Language of the plot's axis titles and of the parameter and full-wave "
         "problems: ru, en or fr (default: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG "
         "that is one of them, else ru).",
         "LANG"},
        {"fullwave",
         "Also simulates the enclosure with the openEMS FDTD solver: coarse (minutes) or fine "
         "(thick walls, tens of minutes). Adds fullwave_se_db and fullwave_valid to the CSV and "
         "a second curve to the plot.",
         "coarse|fine"},
        {"fullwave-model",
         "What the solver simulates: symmetric (default: the half or quarter of the box cut "
         "along the mirror planes that hold, with a magnetic wall at x = a/2 and an electric "
         "wall at y = b/2; the whole box where none holds) or whole.",
         "whole|symmetric"},
        {"fullwave-record",
         "What the full-wave curves come from: fitted (default: the probes' ring-down fitted at "
         "fixed steps of the record and extrapolated; the solver stops once two fits agree, and "
         "the fit's estimated error is stated) or full (the whole record).",
         "fitted|full"},
        {"fullwave-job",
         "Writes the full-wave simulation (XML and manifest) into DIR without running it.", "DIR"},
        {"fullwave-collect",
         "Reads a finished full-wave job from DIR and adds its curves to the outputs; the "
         "parameters default to the job's own.",
         "DIR"},
        {"compare-methods",
         "Sweeps every method of the chosen method's enclosure kind at one position (--at, "
         "default pVal) instead of the run: --csv gets one SE column per method, --plot one "
         "curve per method."},
        {"vary",
         "Sweeps the parameter NAME over COUNT evenly spaced values from FROM to TO at the "
         "observation point pVal, instead of the observation points: the result file's and "
         "the CSV's third column holds its value. Values the rules refuse are listed and "
         "skipped.",
         "NAME=FROM:TO:COUNT"},
        {"jobs",
         "Full-wave runs of a --vary study at a time (default 1); the cores are shared "
         "between them.",
         "N"},
        {"at-frequency",
         "Cuts a --vary study (formula or full-wave, or one collected with --fullwave-collect) "
         "across at the computed frequency nearest F, in Hz, within fMinVal..fMaxVal: --plot "
         "draws SE against the varied parameter, --csv holds frequency_hz,se_db[,"
         "fullwave_se_db],NAME, one row per value.",
         "F"},
        {"design",
         "Answers a design question instead of the run: the largest (max) or smallest (min) "
         "value of NAME for which SE >= --required-se at every frequency of --band at pVal. "
         "Prints NAME=VALUE; exit 3 when no value meets it.",
         "NAME:max|min"},
        {"required-se", "The SE in dB the design question asks for.", "DB"},
        {"band", "The band of the design question in Hz, both ends included.", "F1:F2"},
        {"within",
         "The values the design question searches (default: all the parameter rules accept).",
         "FROM:TO"},
        {"rules-of-thumb",
         "Adds the handbook rules (one slot, holes in a line, a whole array) as curves to "
         "--plot, and as columns to the CSV of --compare-methods."},
        {"strict",
         "Refuses to run (exit 2) when the parameters break an assumption of the method's "
         "model, or when --vary has values the rules refuse; without it such warnings are "
         "printed and the run goes on."},
        {"estimate",
         "Prints the expected time and memory of the sweep (seconds=... megabytes=..., two "
         "significant digits, from the measured cost of a point of each method) and exits "
         "without running it."},
        {"trust",
         "Prints, instead of the run, how far the methods of the chosen method's enclosure "
         "kind are from the full-wave check on the benchmark enclosures: a header line, then "
         "one line per method of the columns method, mode (TEmn for Shi's and Po'ad's "
         "methods, at the chosen mVal, nVal; - for the others), enclosures, cases, and for "
         "each band below, around and above the first resonance: the lowest and the highest "
         "per-case mean difference in dB, the mean |difference| in dB weighted by points, "
         "and the cases (nan and 0: not measured)."},
        {"quiet", "No progress bar and no summary line."},
        {"verbose", "Also shows the program's diagnostic log."},
    };
    m_parser.addOptions(m_optionTable);
    // Qt's own -v/--version: the application's name and version.
    m_optionTable.append(m_parser.addVersionOption());
}

Failure CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return badInput(m_parser.errorText());
    if (!m_parser.positionalArguments().isEmpty())
        return badInput(QStringLiteral("unexpected argument \"%1\"")
                            .arg(m_parser.positionalArguments().first()));
    m_options.help = m_parser.isSet(QStringLiteral("help"));
    m_options.version = m_parser.isSet(QStringLiteral("version"));
    return readOptions();
}

// An empty name (an unset variable in a script) would silently write or
// read nothing.
Failure CommandLine::checkPathOptions() const
{
    for (const char *name : {"params", "save-params", "data-file", "out", "csv", "plot",
                             "fullwave-job", "fullwave-collect"}) {
        const QString option = QLatin1String(name);
        if (m_parser.isSet(option) && m_parser.value(option).isEmpty())
            return badInput(QStringLiteral("--%1: the file name is empty").arg(option));
    }
    // One file named by two outputs would keep only the last one written.
    const QVector<QPair<QString, QString>> outputs = {
        {QStringLiteral("--save-params"), m_options.saveParameterFile},
        {QStringLiteral("--out"), m_options.resultFile},
        {QStringLiteral("--csv"), m_options.csvFile},
        {QStringLiteral("--plot"), m_options.plotFile}};
    for (int first = 0; first < outputs.size(); ++first) {
        for (int second = first + 1; second < outputs.size(); ++second) {
            if (!namesOneFile(outputs[first].second, outputs[second].second))
                continue;
            if (isStandardOutput(outputs[first].second))
                return badInput(QStringLiteral("%1 and %2: only one output can go to standard "
                                               "output (-)")
                                    .arg(outputs[first].first, outputs[second].first));
            return badInput(
                QStringLiteral("%1 and %2 name one file, \"%3\": one would be lost")
                    .arg(outputs[first].first, outputs[second].first, outputs[second].second));
        }
    }
    return Failure::none();
}

Failure CommandLine::readOptions()
{
    CliOptions &o = m_options;
    o.parameterFile = m_parser.value(QStringLiteral("params"));
    o.saveParameterFile = m_parser.value(QStringLiteral("save-params"));
    o.assignments = m_parser.values(QStringLiteral("set"));
    o.dataFile = m_parser.value(QStringLiteral("data-file"));
    o.resultFile = m_parser.value(QStringLiteral("out"));
    o.csvFile = m_parser.value(QStringLiteral("csv"));
    o.plotFile = m_parser.value(QStringLiteral("plot"));
    o.compareMethods = m_parser.isSet(QStringLiteral("compare-methods"));
    o.strict = m_parser.isSet(QStringLiteral("strict"));
    o.quiet = m_parser.isSet(QStringLiteral("quiet"));
    o.estimate = m_parser.isSet(QStringLiteral("estimate"));
    o.trust = m_parser.isSet(QStringLiteral("trust"));
    o.verbose = m_parser.isSet(QStringLiteral("verbose"));
    const Failure paths = checkPathOptions();
    if (paths.failed())
        return paths;
    // The summary lines and the progress bar would mix with the file's bytes.
    const QStringList outputs{o.saveParameterFile, o.resultFile, o.csvFile, o.plotFile};
    if (std::any_of(outputs.cbegin(), outputs.cend(), isStandardStream))
        o.quiet = true;

    // A second --method or --design silently replaced the first.
    for (const char *name : {"method", "design", "field", "vary"}) {
        if (m_parser.values(QLatin1String(name)).size() > 1)
            return badInput(QStringLiteral("--%1 given %2 times: give it once")
                                .arg(QLatin1String(name))
                                .arg(m_parser.values(QLatin1String(name)).size()));
    }
    if (m_parser.isSet(QStringLiteral("method"))) {
        o.method = m_parser.value(QStringLiteral("method"));
        o.powerBalance = o.method.compare(powerBalanceName, Qt::CaseInsensitive) == 0;
        if (!o.powerBalance && methodIndexFromText(o.method) < 0)
            return badInput(QStringLiteral("unknown method \"%1\" (use %2, %3 or 0-8)")
                                .arg(o.method, methodNameList(), powerBalanceName));
    }
    if (m_parser.isSet(QStringLiteral("field"))) {
        const QString field = m_parser.value(QStringLiteral("field"));
        const int index = indexIgnoringCase(fields, field);
        if (index < 0)
            return badInput(
                QStringLiteral("unknown field \"%1\" (use electric, magnetic or both)").arg(field));
        o.field = index;
    }
    if (m_parser.isSet(QStringLiteral("unit"))) {
        const QString unit = m_parser.value(QStringLiteral("unit"));
        const int index = indexIgnoringCase(frequencyUnits, unit);
        if (index < 0)
            return badInput(
                QStringLiteral("unknown frequency unit \"%1\" (use Hz, MHz or GHz)").arg(unit));
        o.frequencyUnit = index;
    }
    if (m_parser.isSet(QStringLiteral("locale"))) {
        o.locale = m_parser.value(QStringLiteral("locale"));
        if (!locales.contains(o.locale))
            return badInput(
                QStringLiteral("unknown locale \"%1\" (use ru_RU, en_US or fr_FR)").arg(o.locale));
    }
    if (m_parser.isSet(QStringLiteral("language"))) {
        const QString language = m_parser.value(QStringLiteral("language"));
        const int index = languages.indexOf(language);
        if (index < 0)
            return badInput(
                QStringLiteral("unknown language \"%1\" (use ru, en or fr)").arg(language));
        o.language = locales.at(index);
    }

    Failure failure = readPlotOptions();
    if (!failure.failed())
        failure = readFullwaveOptions();
    if (!failure.failed())
        failure = readStudyOptions();
    return failure.failed() ? failure : checkCombinations();
}

// What a magnetic or power-balance run cannot give.
Failure CommandLine::checkCombinations() const
{
    const CliOptions &o = m_options;
    const bool fullwave = o.fullwave || !o.fullwaveJob.isEmpty() || !o.fullwaveCollect.isEmpty();
    if (o.powerBalance) {
        if (!o.resultFile.isEmpty())
            return badInput(QStringLiteral("--out holds points at positions; the power balance "
                                           "has none: use --csv"));
        if (o.compareMethods || fullwave || !o.dataFile.isEmpty() || o.field || o.vary ||
            o.design || m_parser.isSet(QStringLiteral("at")))
            return badInput(QStringLiteral("--method power-balance gives the average SE against "
                                           "frequency alone; leave out --compare-methods, the "
                                           "--fullwave options, --data-file, --field, --vary, "
                                           "--design and --at"));
    }
    if (o.estimate &&
        (o.powerBalance || o.compareMethods || o.design || fullwave || !o.dataFile.isEmpty()))
        return badInput(QStringLiteral("--estimate tells the cost of a method sweep (with or "
                                       "without --vary); leave out --method power-balance, "
                                       "--compare-methods, --design, --data-file and the "
                                       "--fullwave options"));
    if (o.trust && (o.powerBalance || o.compareMethods || o.design || o.vary || o.estimate ||
                    fullwave || !o.dataFile.isEmpty()))
        return badInput(QStringLiteral("--trust tells how far the methods of the enclosure kind "
                                       "are from the full-wave check; leave out --method "
                                       "power-balance, --compare-methods, --design, --vary, "
                                       "--estimate, --data-file and the --fullwave options"));
    return Failure::none();
}

Failure CommandLine::readStudyOptions()
{
    CliOptions &o = m_options;
    QString error;
    o.rulesOfThumb = m_parser.isSet(QStringLiteral("rules-of-thumb"));
    if (m_parser.isSet(QStringLiteral("vary"))) {
        o.vary = varyFromText(m_parser.value(QStringLiteral("vary")), &error);
        if (!o.vary)
            return badInput(error);
    }
    if (m_parser.isSet(QStringLiteral("design"))) {
        o.design = designTargetFromText(m_parser.value(QStringLiteral("design")), &error);
        if (!o.design)
            return badInput(error);
    }
    if (m_parser.isSet(QStringLiteral("required-se"))) {
        const QString text = m_parser.value(QStringLiteral("required-se"));
        o.requiredSE = numberFromText(text);
        if (!o.requiredSE)
            return badInput(QStringLiteral("--required-se: \"%1\" is not a number").arg(text));
    }
    for (const auto &[name, range] :
         {std::pair<QString, std::optional<RangeText> *>{QStringLiteral("band"), &o.band},
          {QStringLiteral("within"), &o.within}}) {
        if (!m_parser.isSet(name))
            continue;
        *range = rangeFromText(QStringLiteral("--") + name, m_parser.value(name), &error);
        if (!*range)
            return badInput(error);
    }
    const bool questionParts = o.requiredSE || o.band || o.within;
    if (questionParts && !o.design)
        return badInput(QStringLiteral("--required-se, --band and --within belong to --design"));
    if (o.design && !(o.requiredSE && o.band))
        return badInput(QStringLiteral("--design needs --required-se DB and --band F1:F2"));
    if (o.design && o.vary)
        return badInput(QStringLiteral("--design searches the parameter itself; leave out --vary"));
    if ((o.design || o.vary) && o.compareMethods)
        return badInput(QStringLiteral("--compare-methods makes its own sweep; leave out %1")
                            .arg(o.design ? QStringLiteral("--design") : QStringLiteral("--vary")));
    if ((o.design || o.vary) && !o.dataFile.isEmpty())
        return badInput(QStringLiteral("a data file has no method parameters to %1")
                            .arg(o.design ? QStringLiteral("search") : QStringLiteral("vary")));
    if (o.design && (!o.resultFile.isEmpty() || !o.csvFile.isEmpty()))
        return badInput(QStringLiteral("--design answers with one value; --out and --csv hold "
                                       "sweeps (use --vary for those)"));
    if (o.design && (!o.fullwaveJob.isEmpty() || !o.fullwaveCollect.isEmpty()))
        return badInput(QStringLiteral("--fullwave-job and --fullwave-collect hold a sweep's "
                                       "simulation; leave them out with --design"));
    if (o.vary && !o.fullwaveCollect.isEmpty())
        return badInput(QStringLiteral("--fullwave-collect reads the values of a study from its "
                                       "folder; leave out --vary"));
    if (m_parser.isSet(QStringLiteral("jobs"))) {
        const QString text = m_parser.value(QStringLiteral("jobs"));
        bool whole = false;
        o.jobs = text.toInt(&whole);
        if (!whole || o.jobs < 1 || o.jobs > largestJobCount)
            return badInput(QStringLiteral("--jobs: \"%1\" is not a whole number from 1 to %2")
                                .arg(text)
                                .arg(largestJobCount));
        if (!(o.vary && o.fullwave && o.fullwaveJob.isEmpty()))
            return badInput(QStringLiteral("--jobs runs the full-wave runs of a study side by "
                                           "side: it needs --vary and --fullwave"));
    }
    if (m_parser.isSet(QStringLiteral("at-frequency"))) {
        const Failure cut = readCutFrequency();
        if (cut.failed())
            return cut;
    }
    if (o.rulesOfThumb && !o.design && (o.fullwave || !o.fullwaveCollect.isEmpty()))
        return badInput(QStringLiteral("--rules-of-thumb and the full-wave curve both draw over "
                                       "the plot; give one of them"));
    if (o.rulesOfThumb && o.plotFile.isEmpty() && !(o.compareMethods && !o.csvFile.isEmpty()))
        return badInput(QStringLiteral("--rules-of-thumb draws into --plot, or adds columns to "
                                       "the CSV of --compare-methods"));
    return Failure::none();
}

Failure CommandLine::readCutFrequency()
{
    CliOptions &o = m_options;
    const QString text = m_parser.value(QStringLiteral("at-frequency"));
    o.atFrequency = numberFromText(text);
    if (!o.atFrequency || !(*o.atFrequency > 0.0))
        return badInput(
            QStringLiteral("--at-frequency: \"%1\" is not a frequency in Hz above 0").arg(text));
    if (!o.vary && o.fullwaveCollect.isEmpty())
        return badInput(QStringLiteral("--at-frequency cuts a parameter study across at one "
                                       "frequency: it needs --vary (or --fullwave-collect of a "
                                       "study folder)"));
    if (!o.fullwaveJob.isEmpty())
        return badInput(QStringLiteral("--fullwave-job only writes the study's jobs; give "
                                       "--at-frequency to --fullwave-collect"));
    if (o.plotFile.isEmpty() && o.csvFile.isEmpty())
        return badInput(QStringLiteral("--at-frequency cuts the study's --plot and --csv; give "
                                       "one of them"));
    if (o.plotPosition)
        return badInput(QStringLiteral("--at plots one value's curve against frequency, "
                                       "--at-frequency every value at one frequency; give one "
                                       "of them"));
    if (o.rulesOfThumb)
        return badInput(QStringLiteral("--rules-of-thumb draws against frequency; leave it out "
                                       "with --at-frequency"));
    return Failure::none();
}

Failure CommandLine::readPlotOptions()
{
    CliOptions &o = m_options;
    const bool plotDetails =
        m_parser.isSet(QStringLiteral("at")) || m_parser.isSet(QStringLiteral("plot-size"));
    if (plotDetails && o.plotFile.isEmpty() &&
        !(o.compareMethods && !m_parser.isSet(QStringLiteral("plot-size"))))
        return badInput(QStringLiteral("--at and --plot-size need --plot"));
    if (o.compareMethods && !o.resultFile.isEmpty())
        return badInput(QStringLiteral("--out holds a whole sweep, --compare-methods makes none"));
    if (!o.plotFile.isEmpty() && !plotFormatFor(o.plotFile))
        return badInput(
            QStringLiteral("--plot: \"%1\" does not end in .png, .pdf or .svg").arg(o.plotFile));
    if (m_parser.isSet(QStringLiteral("at"))) {
        const QString text = m_parser.value(QStringLiteral("at"));
        o.plotPosition = numberFromText(text);
        if (!o.plotPosition)
            return badInput(QStringLiteral("--at: \"%1\" is not a number").arg(text));
    }
    if (m_parser.isSet(QStringLiteral("plot-size"))) {
        const QString text = m_parser.value(QStringLiteral("plot-size"));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(text);
        const int width = size.captured(1).toInt();
        const int height = size.captured(2).toInt();
        if (!size.hasMatch() || width < 1 || height < 1 || width > largestPlotSide ||
            height > largestPlotSide)
            return badInput(QStringLiteral("--plot-size: \"%1\" is not WIDTHxHEIGHT with sides "
                                           "from 1 to %2")
                                .arg(text)
                                .arg(largestPlotSide));
        o.plotSize = QSize(width, height);
    }
    return Failure::none();
}

Failure CommandLine::readFullwaveOptions()
{
    CliOptions &o = m_options;
    if (m_parser.isSet(QStringLiteral("fullwave"))) {
        const QString name = m_parser.value(QStringLiteral("fullwave"));
        o.fullwave = fullwave::presetFromName(name);
        if (!o.fullwave)
            return badInput(QStringLiteral("--fullwave: \"%1\" is not coarse or fine").arg(name));
    }
    if (m_parser.isSet(QStringLiteral("fullwave-model"))) {
        const QString name = m_parser.value(QStringLiteral("fullwave-model"));
        const std::optional<fullwave::ModelChoice> choice = fullwave::modelChoiceFromName(name);
        if (!choice)
            return badInput(
                QStringLiteral("--fullwave-model: \"%1\" is not whole or symmetric").arg(name));
        o.fullwaveModel = *choice;
    }
    if (m_parser.isSet(QStringLiteral("fullwave-record"))) {
        const QString name = m_parser.value(QStringLiteral("fullwave-record"));
        const std::optional<fullwave::RecordChoice> choice = fullwave::recordChoiceFromName(name);
        if (!choice)
            return badInput(
                QStringLiteral("--fullwave-record: \"%1\" is not fitted or full").arg(name));
        o.fullwaveRecord = *choice;
    }
    o.fullwaveJob = m_parser.value(QStringLiteral("fullwave-job"));
    o.fullwaveCollect = m_parser.value(QStringLiteral("fullwave-collect"));
    if (!o.fullwaveJob.isEmpty() && !o.fullwaveCollect.isEmpty())
        return badInput(QStringLiteral("--fullwave-job writes a job and --fullwave-collect reads "
                                       "a finished one; give one of them"));
    if (!o.fullwaveCollect.isEmpty() && o.fullwave)
        return badInput(QStringLiteral("--fullwave-collect takes the preset of its job; leave "
                                       "out --fullwave"));
    if (o.compareMethods &&
        (o.fullwave || !o.fullwaveJob.isEmpty() || !o.fullwaveCollect.isEmpty()))
        return badInput(QStringLiteral("--compare-methods makes no sweep for a full-wave check to "
                                       "stand beside; leave out the --fullwave options"));
    return Failure::none();
}

QString CommandLine::helpText() const
{
    QString text = m_parser.helpText() + parameterHelp() + QStringLiteral("\nExit statuses:\n");
    for (const ExitStatusMeaning &status : exitStatusMeanings())
        text += QStringLiteral("  %1  %2\n").arg(status.statuses, QLatin1String(status.meaning));
    return text;
}
