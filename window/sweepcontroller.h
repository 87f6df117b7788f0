#pragma once

#include "calculationrunner.h"
#include "curvelistmodel.h"
#include "designpanel.h"
#include "parameterset.h"
#include "referencecurves.h"
#include "resultfile.h"
#include "rundescription.h"
#include "runprogress.h"
#include "secondaxis.h"
#include "secondaxischoice.h"
#include "shownresults.h"
#include "surfacepoint.h"
#include "sweeprequest.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

// The controller behind the window: it offers the commands on its
// parameter set (ParameterSet) and the shown results.  Its runner computes on a thread of
// its own; the shown points and the snapshots are its ShownResults (ready
// points, a snapshot or a difference, are shown like a result: on a later
// turn of the event loop).  A run keeps the shown points until its own
// replace them, so a stopped or failed run leaves them on screen.
//
// Its parameter properties (aVal, ...) are faces over the parameter set's
// values by the names the enclosure view, the parameter file and the
// window's tests use, in SI units (metres, S/m, Hz); writing a new value
// emits parametersChanged.  Counts are doubles because the interface writes
// them from text fields.
class SweepController : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(double progress   READ progress NOTIFY progressChanged)
    Q_PROPERTY(double time       READ time     NOTIFY timeChanged)
    Q_PROPERTY(double iter       READ iter     NOTIFY iterChanged)
    Q_PROPERTY(QString selfP     MEMBER m_selfP NOTIFY selfPChanged)
    Q_PROPERTY(ShownResults *results READ results CONSTANT)
    // The curves and bands of the 2D page: the shown points at the selected
    // position, the snapshots, compared methods, the model's warnings and
    // whatever else checks the shown points (a full-wave run).
    Q_PROPERTY(CurveListModel *plotCurves READ plotCurves CONSTANT)
    // The reference curves among those: power balance, rules of thumb.
    Q_PROPERTY(ReferenceCurves *referenceCurves READ referenceCurves CONSTANT)
    // The runner's state: busy, job, progress, time left.
    Q_PROPERTY(RunProgress *runner READ runProgress CONSTANT)
    // The second axis of the next calculation: the observation points or a
    // parameter's values.
    Q_PROPERTY(SecondAxis *secondAxis READ secondAxis CONSTANT)
    // The title of the shown points' second axis ("Точка наблюдения, м",
    // "lVal, м").
    Q_PROPERTY(QString shownAxisTitle READ shownAxisTitle NOTIFY producedByChanged)
    // The parameter the shown points vary (empty: the observation points).
    Q_PROPERTY(QString shownAxisName READ shownAxisName NOTIFY producedByChanged)
    // SE against the second axis, cut across the shown points at
    // cutFrequency (Hz; NaN for none), with the snapshots of the same axis.
    Q_PROPERTY(CurveListModel *frequencyCut READ frequencyCut CONSTANT)
    Q_PROPERTY(double cutFrequency READ cutFrequency WRITE setCutFrequency
               NOTIFY cutFrequencyChanged)
    // The 2D page's design question; its answer joins plotCurves.
    Q_PROPERTY(DesignPanel *designPanel READ designPanel CONSTANT)
    Q_PROPERTY(ParameterSet *parameters READ parameters CONSTANT)
    // ---- Faces over the shown results, by the names the interface and
    // its tests use ----
    Q_PROPERTY(double selectedPosition READ selectedPosition WRITE setSelectedPosition)
    Q_PROPERTY(QString locale    READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(ShownResults::Shown shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool hasSnapshotOne READ hasSnapshotOne NOTIFY snapshotsChanged)
    Q_PROPERTY(bool hasSnapshotTwo READ hasSnapshotTwo NOTIFY snapshotsChanged)
    Q_PROPERTY(bool unsavedResults READ unsavedResults NOTIFY unsavedResultsChanged)
    // ---- end of the faces ----
    // One line about the last run: why it could not be done, or what it
    // holds that a user would not expect (no points, points without a
    // defined SE, infinite SE); empty when there is nothing to say.
    Q_PROPERTY(QString runNotice READ runNotice NOTIFY runNoticeChanged)
    // Which method and parameters produced the shown points, one line in
    // the interface's language; empty with nothing shown.
    Q_PROPERTY(QString producedBy READ producedBy NOTIFY producedByChanged)
    // The same and, on a second line, the observation point the 2D curves
    // are cut at, for the header of the 2D plot; empty with nothing shown.
    Q_PROPERTY(QString curveCaption READ curveCaption NOTIFY curveCaptionChanged)
    // The result file being read; empty when none is.
    Q_PROPERTY(QString reading READ reading NOTIFY readingChanged)
    // True while the methods are compared (compareMethods).
    Q_PROPERTY(bool comparing READ comparing NOTIFY comparingChanged)
    // clang-format on

    // clang-format off
#define CALYXON_PARAMETER_PROPERTY(Type, name, field, unit, meaning, rule, usage) \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY parametersChanged) \
public: \
    Type name() const { return m_parameters.request().field; } \
    void set_##name(const Type &value) { m_parameters.name()->setValue(QVariant::fromValue(value)); }
    CALYXON_PARAMETER_TABLE(CALYXON_PARAMETER_PROPERTY)
#undef CALYXON_PARAMETER_PROPERTY
    // clang-format on

public:
    using Shown = ShownResults::Shown;
    // Why a result file was not read or written.
    enum FileProblem {
        NoResultPoints,
        CannotRead,
        CannotWrite,
        TooManyLines,
        LineTooLong,
        DamagedLine,
        ReadingStopped
    };
    Q_ENUM(FileProblem)

    explicit SweepController(QObject *parent = nullptr);
    // Stops a running sweep and waits for the worker.
    ~SweepController() override;

    double progress() const
    {
        return m_runner.progress();
    }
    double time() const
    {
        return m_runner.milliseconds();
    }
    double iter() const
    {
        return m_runner.iterations();
    }
    QString locale() const
    {
        return m_locale;
    }
    void setLocale(const QString &locale);

    CurveListModel *plotCurves()
    {
        return &m_plotCurves;
    }
    const CurveListModel &plotCurves() const
    {
        return m_plotCurves;
    }
    ReferenceCurves *referenceCurves()
    {
        return &m_referenceCurves;
    }
    ShownResults *results()
    {
        return &m_results;
    }
    const ShownResults *results() const
    {
        return &m_results;
    }
    CalculationRunner *runner()
    {
        return &m_runner;
    }
    RunProgress *runProgress()
    {
        return &m_runProgress;
    }
    SecondAxis *secondAxis()
    {
        return &m_secondAxis;
    }
    QString shownAxisTitle() const
    {
        return secondAxisTitle(shownAxisName());
    }
    QString shownAxisName() const
    {
        return m_results.source().secondAxis();
    }
    CurveListModel *frequencyCut()
    {
        return &m_frequencyCut;
    }
    double cutFrequency() const
    {
        return m_cutFrequency;
    }
    void setCutFrequency(double hertz);
    DesignPanel *designPanel()
    {
        return &m_designPanel;
    }
    ParameterSet *parameters()
    {
        return &m_parameters;
    }
    const ParameterSet *parameters() const
    {
        return &m_parameters;
    }
    SurfacePoints items() const
    {
        return m_results.points();
    }
    double selectedPosition() const
    {
        return m_results.selectedPosition();
    }
    void setSelectedPosition(double position)
    {
        m_results.setSelectedPosition(position);
    }

    const SweepRequest &request() const
    {
        return m_parameters.request();
    }
    // The request of the running or last calculation.
    const SweepRequest &lastRequest() const
    {
        return m_lastRequest;
    }
    // True from a command that calculates or shows points until they are
    // shown (runFinished).
    bool isRunning() const
    {
        return m_runner.busy() || m_delivering;
    }
    // The points of the last sweep or file calculation that ran to its end;
    // what saveOne and saveTwo take.
    SurfacePoints lastCalculation() const
    {
        return m_lastCalculation;
    }

    // The methods the calculation page offers for an enclosure kind, in
    // index order: a list of {index, name}.
    Q_INVOKABLE QVariantList methodsOfKind(int kind) const;

    QString producedBy() const;
    QString curveCaption() const;
    QString reading() const
    {
        return m_reading;
    }
    bool comparing() const
    {
        return m_comparing;
    }
    // Sweeps every method of the current enclosure kind with the current
    // parameters on the worker, at the shown position nearest to
    // selectedPosition (pVal with no row selected), with progress and Stop;
    // the curves join plotCurves, and methodsCompared says it has ended.
    // False, and nothing started, while the worker is busy or when
    // comparisonProblem() says why not.
    Q_INVOKABLE bool compareMethods();
    // Why the comparison cannot be made with the current parameters (a
    // parameter the rules refuse, or far more work than a comparison is
    // worth), in the interface's language; empty when it can.
    Q_INVOKABLE QString comparisonProblem() const;

    SurfacePoints savedOne() const
    {
        return m_results.snapshotOne();
    }
    SurfacePoints savedTwo() const
    {
        return m_results.snapshotTwo();
    }
    Shown shown() const
    {
        return m_results.shown();
    }
    bool hasSnapshotOne() const
    {
        return m_results.hasSnapshotOne();
    }
    bool hasSnapshotTwo() const
    {
        return m_results.hasSnapshotTwo();
    }
    QString runNotice() const
    {
        return m_runNotice;
    }
    // Of the points of the last finished run, those whose SE was not a
    // number (a sweep shows and saves them as 0).
    int undefinedPoints() const
    {
        return m_undefinedPoints;
    }
    // Why the last run could not be done; empty when it could.
    QString runFailure() const
    {
        return m_runFailure;
    }
    bool unsavedResults() const
    {
        return m_results.unsaved();
    }

signals:
    void parametersChanged();
    void selfPChanged();
    void preItemAppended();
    void postItemAppended();
    void progressChanged();
    void localeChanged();
    void timeChanged();
    void iterChanged();
    void preItemRemoved(int index);
    void preItemsRemoved(int index1, int index2);
    void postItemRemoved();
    // A run has ended: its points are shown, or the earlier ones stay (a
    // stop, a failure, a data file that could not be read; runNotice says
    // why).
    void runFinished();
    void shownChanged();
    void snapshotsChanged();
    void unsavedResultsChanged();
    void producedByChanged();
    void curveCaptionChanged();
    void runNoticeChanged();
    void readingChanged();
    void comparingChanged();
    void cutFrequencyChanged();
    // A comparison has ended, its curves drawn unless it was stopped.
    void methodsCompared(bool stopped);
    // The shown points stay as they were.  `reason` is the system's word on
    // a failed write (empty for the other problems).
    void fileProblem(FileProblem problem, const QString &path, const QString &reason);
    // The shown points were written to a result file.
    void resultsSaved(const QString &path);
    // A result file was read; its points are shown next (runFinished).
    void resultFileRead(const QString &path);

public slots:
    // The commands of the window and the command line.
    void recalculate();
    void interrupted();
    void removeallItems();
    void save(QString path);
    // Reads on the worker, with progress and Stop; the shown points stay
    // until the file's points replace them (runFinished), or a fileProblem
    // says why they do not.
    void load(QString path);
    void saveOne();
    void saveTwo();
    void showOne();
    void showTwo();
    void differenceBetweenSaves();
    void clearSnapshots();
    // ---- Only for the interface's sake ----
    // The list model's one-point protocol, which the window's tests drive.
    void appendItem();
    void removeItems();
    // The reports of a run, as the window sees them arrive.
    void updateProgress(double percent);
    void updateTime(double milliseconds);
    void updateIterCount(double count);
    void updateGUI(QVector<SurfacePoint> gui);
    // ---- end of the interface's block ----

private:
    bool refuseWhileRunning(const char *command) const;
    void showResult(const CalculationResult &result);
    void showReading(const ResultFileReading &reading);
    void setReading(const QString &path);
    void showComparison(const MethodComparison &comparison);
    void setComparing(bool comparing);
    void endRun();
    void deliver(const SurfacePoints &points, Shown what, const PointsSource &source);
    // The row of the shown points the 2D page's curve is; none when no row
    // is selected or nothing is shown.
    std::optional<double> selectedRow() const;
    double curvePosition() const;
    void reviewRun(const CalculationResult &result);
    void setRunNotice(const QString &notice);

    void drawChart();
    void drawWarnings();

    ShownResults m_results;
    CurveListModel m_plotCurves;
    ReferenceCurves m_referenceCurves{m_plotCurves};
    SurfacePoints m_lastCalculation;
    QString m_runNotice;
    QString m_runFailure;
    int m_undefinedPoints = 0;
    QString m_reading;
    bool m_comparing = false;

    ParameterSet m_parameters;
    QString m_locale = defaultResultLocale();
    QString m_selfP = QStringLiteral("0.15");

    CalculationRunner m_runner;
    RunProgress m_runProgress{m_runner};
    SecondAxis m_secondAxis{m_parameters};
    CurveListModel m_frequencyCut;
    double m_cutFrequency = qQNaN();
    DesignPanel m_designPanel{m_parameters, m_runner, m_plotCurves};
    // Ready points are on their way to the screen.
    bool m_delivering = false;
    SweepRequest m_lastRequest;
};
