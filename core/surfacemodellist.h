#pragma once

#include "surfacemodelitem.h"

#include <QObject>
#include <QString>

// The controller behind the window (and the command line): it holds the
// parameter set of a calculation, the shown result points and two
// snapshots, and offers the commands.  Heavy work goes to calcThread().
//
// Parameter properties are plain stored values in SI units (metres, S/m,
// Hz); they notify nothing.  Counts are doubles because the interface
// writes them from text fields.
class surfaceModelList : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(double progress   READ progress NOTIFY progressChanged)
    Q_PROPERTY(double time       READ time     NOTIFY timeChanged)
    Q_PROPERTY(double iter       READ iter     NOTIFY iterChanged)
    Q_PROPERTY(double aVal       MEMBER m_aVal)
    Q_PROPERTY(QString file      MEMBER m_file)
    Q_PROPERTY(QString selfP     MEMBER m_selfP)
    Q_PROPERTY(bool fileBool     MEMBER m_fileBool)
    Q_PROPERTY(int selType       MEMBER m_selType)
    Q_PROPERTY(double bVal       MEMBER m_bVal)
    Q_PROPERTY(double dVal       MEMBER m_dVal)
    Q_PROPERTY(double tVal       MEMBER m_tVal)
    Q_PROPERTY(double sigmaVal   MEMBER m_sigmaVal)
    Q_PROPERTY(double wVal       MEMBER m_wVal)
    Q_PROPERTY(double lVal       MEMBER m_lVal)
    Q_PROPERTY(double xVal       MEMBER m_xVal)
    Q_PROPERTY(double yVal       MEMBER m_yVal)
    Q_PROPERTY(double mapVal     MEMBER m_mapVal)
    Q_PROPERTY(double napVal     MEMBER m_napVal)
    Q_PROPERTY(double fMinVal    MEMBER m_fMinVal)
    Q_PROPERTY(double fMaxVal    MEMBER m_fMaxVal)
    Q_PROPERTY(double nPointsVal MEMBER m_nPointsVal)
    Q_PROPERTY(double nVal       MEMBER m_nVal)
    Q_PROPERTY(double mVal       MEMBER m_mVal)
    Q_PROPERTY(double pVal       MEMBER m_pVal)
    Q_PROPERTY(double dhVal      MEMBER m_dhVal)
    Q_PROPERTY(double dvVal      MEMBER m_dvVal)
    Q_PROPERTY(double rVal       MEMBER m_rVal)
    Q_PROPERTY(double hVal       MEMBER m_hVal)
    Q_PROPERTY(double apVal      MEMBER m_apVal)
    Q_PROPERTY(double pstepVal   MEMBER m_pstepVal)
    Q_PROPERTY(double integralVal MEMBER m_integralVal)
    Q_PROPERTY(bool RungeVal     MEMBER m_RungeVal)
    Q_PROPERTY(int funcVal       MEMBER m_funcVal)
    Q_PROPERTY(int funcValS      MEMBER m_funcValS)
    Q_PROPERTY(QString locale    READ locale WRITE setLocale NOTIFY localeChanged)
    // clang-format on

public:
    explicit surfaceModelList(QObject *parent = nullptr);

    double progress() const { return m_progress; }
    double time() const { return m_time; }
    double iter() const { return m_iter; }
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);

    // Served to SurfaceModel.
    SurfacePoints items() const { return m_items; }
    bool setItemAt(int index, const surfaceModelItem &item);
    // Removes the first point without announcing it; the caller brackets it.
    void takeFirstItem();

    SurfacePoints savedOne() const { return m_savedOne; }
    SurfacePoints savedTwo() const { return m_savedTwo; }

signals:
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
    bool refuseWhileRunning(const char *command) const;
    void connectThread();
    void clearItems();
    void appendLastCalculation(SurfacePoints &snapshot);
    void deliver(const SurfacePoints &points);

    SurfacePoints m_items;
    SurfacePoints m_savedOne;
    SurfacePoints m_savedTwo;
    int m_savedCount = 0;

    int m_selType = 1;
    bool m_fileBool = false;
    double m_progress = 0;
    QString m_file;
    QString m_locale = QStringLiteral("ru_RU");
    QString m_selfP = QStringLiteral("0.15");
    double m_time = 0;
    double m_iter = 0;
    double m_aVal = 0.3;
    double m_dvVal = 0.02;
    double m_rVal = 0.15;
    double m_hVal = 0.3;
    double m_apVal = 0.08;
    double m_dhVal = 0.02;
    double m_bVal = 0.12;
    double m_dVal = 0.3;
    double m_tVal = 0.0015;
    double m_sigmaVal = 37000000;
    double m_wVal = 0.012;
    double m_lVal = 0.012;
    double m_xVal = 0.15;
    double m_yVal = 0.06;
    double m_mapVal = 7;
    double m_napVal = 3;
    double m_fMinVal = 1000000;
    double m_fMaxVal = 1000000000;
    double m_nPointsVal = 1000;
    double m_nVal = 2;
    double m_mVal = 3;
    double m_pVal = 0.15;
    double m_pstepVal = 10;
    double m_integralVal = 100;
    bool m_RungeVal = false;
    int m_funcVal = 0;
    int m_funcValS = 0;
};
