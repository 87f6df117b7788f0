#pragma once

#include "exitcode.h"
#include "studytext.h"

#include <enclosuremodel.h>
#include <interfacelanguage.h>
#include <preset.h>

#include <QCommandLineParser>
#include <QSize>
#include <QStringList>
#include <optional>

// What the user asked for, checked for form; whether a parameter name
// exists is checked when it is written into the controller.
struct CliOptions {
    QString parameterFile;
    QString saveParameterFile;
    QString method;
    QStringList assignments; // NAME=VALUE, in the order given
    QString dataFile;
    std::optional<int> frequencyUnit; // funcValS: 0 Hz, 1 MHz, 2 GHz
    QString resultFile;
    QString csvFile;
    QString plotFile;
    std::optional<double> plotPosition;
    QSize plotSize{800, 500};
    QString locale;                               // empty: defaultResultLocale()
    QString language = languageFromEnvironment(); // as the language switcher names it
    std::optional<fullwave::Preset> fullwave;
    fullwave::ModelChoice fullwaveModel = fullwave::ModelChoice::Symmetric;
    fullwave::RecordChoice fullwaveRecord = fullwave::RecordChoice::Fitted;
    QString fullwaveJob;                // folder to write a job into instead of running it
    QString fullwaveCollect;            // finished job folder to read the curves from
    std::optional<VaryText> vary;       // a parameter instead of the observation points
    int jobs = 1;                       // full-wave runs of a study at a time
    std::optional<double> atFrequency;  // Hz: the study's outputs cut across at it
    std::optional<DesignTarget> design; // the question's parameter and end
    std::optional<double> requiredSE;   // dB
    std::optional<RangeText> band;      // Hz
    std::optional<RangeText> within;    // the values the question searches
    bool rulesOfThumb = false;          // the handbook rules as curves beside the results
    bool compareMethods = false;        // one position, every method of the kind
    bool powerBalance = false;          // --method power-balance: average SE against frequency
    std::optional<int> field;           // fieldVal: 0 electric, 1 magnetic, 2 both
    bool strict = false;                // model warnings end the command with ExitBadInput
    bool estimate = false; // print the expected cost of the sweep instead of running it
    bool trust = false;    // print the methods' measured bias instead of running a sweep
    bool quiet = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

class CommandLine
{
public:
    CommandLine();

    // Reads the arguments, the program name first.
    Failure parse(const QStringList &arguments);
    const CliOptions &options() const { return m_options; }

    // Every option, every method and every parameter with its unit and
    // default, and the exit statuses.  Needs the application object.
    QString helpText() const;
    // The options as --help lists them; the manual page is made from them too.
    const QList<QCommandLineOption> &optionTable() const { return m_optionTable; }

private:
    Failure checkPathOptions() const;
    Failure readOptions();
    Failure readPlotOptions();
    Failure readFullwaveOptions();
    Failure checkCombinations() const;
    Failure readStudyOptions();
    Failure readCutFrequency();

    QList<QCommandLineOption> m_optionTable;
    QCommandLineParser m_parser;
    CliOptions m_options;
};
