#pragma once

#include "parametertable.h"
#include "surfacemodelitem.h"
#include "sweeprequest.h"

#include <QObject>
#include <QString>
#include <QVariantList>

// The controller behind the window (and the command line): it holds the
// parameter set of a calculation, the shown result points and two
// snapshots, and offers the commands.  Heavy work goes to calcThread().
//
// The parameter properties are those of the parameter table, in SI units
// (metres, S/m, Hz), stored in one SweepRequest; writing a new value emits
// parametersChanged.  Counts are doubles because the interface writes them
// from text fields.
class surfaceModelList : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(double progress   READ progress NOTIFY progressChanged)
    Q_PROPERTY(double time       READ time     NOTIFY timeChanged)
    Q_PROPERTY(double iter       READ iter     NOTIFY iterChanged)
    Q_PROPERTY(QString selfP     MEMBER m_selfP)
    Q_PROPERTY(QString locale    READ locale WRITE setLocale NOTIFY localeChanged)
    // Every problem of the parameters as the window uses them: a list of
    // {parameter, message}.
    Q_PROPERTY(QVariantList problems READ problems NOTIFY parametersChanged)
    // clang-format on

#define CALYXON_PARAMETER_PROPERTY(Type, name, field, unit, meaning, rule, usage)                  \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY parametersChanged)                      \
public:                                                                                            \
    Type name() const                                                                              \
    {                                                                                              \
        return m_request.field;                                                                    \
    }                                                                                              \
    void set_##name(const Type &value)                                                             \
    {                                                                                              \
        writeParameter(m_request.field, value);                                                    \
    }
    CALYXON_PARAMETER_TABLE(CALYXON_PARAMETER_PROPERTY)
#undef CALYXON_PARAMETER_PROPERTY

public:
    explicit surfaceModelList(QObject *parent = nullptr);

    double progress() const
    {
        return m_progress;
    }
    double time() const
    {
        return m_time;
    }
    double iter() const
    {
        return m_iter;
    }
    QString locale() const
    {
        return m_locale;
    }
    void setLocale(const QString &locale);

    // Served to SurfaceModel.
    SurfacePoints items() const
    {
        return m_items;
    }
    bool setItemAt(int index, const surfaceModelItem &item);
    // Removes the first point without announcing it; the caller brackets it.
    void takeFirstItem();

    const SweepRequest &request() const
    {
        return m_request;
    }

    QVariantList problems() const;
    // The problem of one parameter as the window uses it; empty for none.
    Q_INVOKABLE QString problemFor(const QString &name) const;
    // The same for values not yet written: `draft` maps parameter names to
    // the values a page holds (a number that did not parse is NaN).
    Q_INVOKABLE QString draftProblem(const QString &name, const QVariantMap &draft) const;

    SurfacePoints savedOne() const
    {
        return m_savedOne;
    }
    SurfacePoints savedTwo() const
    {
        return m_savedTwo;
    }

signals:
    void parametersChanged();
    void preItemAppended();
    void postItemAppended();
    void progressChanged();
    void localeChanged();
    void timeChanged();
    void iterChanged();
    void preItemRemoved(int index);
    void preItemsRemoved(int index1, int index2);
    void postItemRemoved();

public slots:
    void appendItem();
    void removeItems();
    void removeallItems();
    void recalculate();
    void interrupted();
    void save(QString path);
    void load(QString path);
    void saveOne();
    void saveTwo();
    void showOne();
    void showTwo();
    void differenceBetweenSaves();
    // Draws the curve at the selected position into a 2D plot item, which
    // receives it through its initCustomPlot(QVector<double>, QVector<double>).
    void callTest(QObject *test);
    void callTest1();
    void updateProgress(double string);
    void updateTime(double string);
    void updateIterCount(double string);
    void updateGUI(QVector<surfaceModelItem> gui);

private:
    template <typename T> void writeParameter(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit parametersChanged();
    }
    bool refuseWhileRunning(const char *command) const;
    void connectThread();
    void clearItems();
    void appendLastCalculation(SurfacePoints &snapshot);
    void deliver(const SurfacePoints &points);

    SurfacePoints m_items;
    SurfacePoints m_savedOne;
    SurfacePoints m_savedTwo;
    int m_savedCount = 0;

    SweepRequest m_request;
    double m_progress = 0;
    QString m_locale = QStringLiteral("ru_RU");
    QString m_selfP = QStringLiteral("0.15");
    double m_time = 0;
    double m_iter = 0;
};
