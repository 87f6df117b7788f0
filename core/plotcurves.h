#pragma once

#include "curve.h"
#include "frequencyrange.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>
#include <QtNumeric>

// Every curve and shaded band of the SE-against-frequency chart, in legend
// order: the shown result at the selected position, the snapshots, the
// compared methods, the handbook rules of thumb, the required SE, the SE at
// a design question's answer, the power balance's average SE, the full-wave curve, then the bands
// (where the model's assumptions fail, where the box holds too few modes for an average SE, where a
// shown curve lies below the required SE, where the full-wave record is valid).  The window's chart
// draws these rows (through its list model, CurveListModel), its exports and the command line's
// plot file write them, so all three show the same curves.
//
// Writers hand over curves by kind; the look of each kind (its key, whether
// it is a band, its claim on a colour) lives in one table in the source, so
// a new kind of curve is one enumerator and one line there.  Colours follow
// distinctColours: no two curves share one.  The rows of one kind lie
// together, in the order of the kinds.
class PlotCurves
{
    Q_GADGET

public:
    // In legend order.
    enum Kind {
        ShownCurve,
        SnapshotCurve,
        MethodCurve,
        RuleOfThumbCurve,
        RequiredCurve,
        DesignCurve,
        AverageCurve,
        FullwaveCurve,
        WarningBand,
        FewModesBand,
        BelowRequiredBand,
        ValidBand
    };
    Q_ENUM(Kind)

    // A curve as a writer hands it over; its key names it among the curves
    // of its kind ("snapshot1", "method_robinson").
    struct Entry {
        QString key;
        QString label;
        Curve curve;
        // Its number among the curves of its kind, which moves its colour
        // on (snapshot 2 keeps its colour while snapshot 1 is not drawn);
        // -1 for its place in the list.
        int number = -1;
    };

    struct Row {
        Kind kind = ShownCurve;
        QString key;
        QString label;
        QColor colour;
        bool shown = true;
        int number = 0;
        Curve curve;                    // a curve's points
        QVector<FrequencyRange> ranges; // a band's frequency ranges
        double top = qQNaN();           // a band's upper edge (dB); NaN: the whole height
    };

    static bool isBand(Kind kind);
    // The key of the one row of a kind that has one row ("live",
    // "required", "designAnswer", "powerBalance", "fullwave", "modelWarnings", "fewModes",
    // "belowRequired", "fullwaveValid").
    static QString keyOf(Kind kind);

    // Replaces the curves of that kind; a curve whose key stays keeps
    // whether it is shown.  No curves removes the kind's rows.
    void setCurves(Kind kind, const QVector<Entry> &curves);
    // The one curve of a kind with one row, keyed by keyOf(kind).
    void setCurve(Kind kind, const QString &label, const Curve &curve);
    // The ranges a band shades; none removes the band.
    void setBand(Kind kind, const QVector<FrequencyRange> &ranges);
    void clear(Kind kind);
    // Whether the row is drawn; a row out of range is left alone.
    void setShown(int row, bool shown);
    double requiredSE() const { return m_requiredSE; }
    void setRequiredSE(double level);
    QString xTitle() const { return m_xTitle; }
    void setXTitle(const QString &title) { m_xTitle = title; }

    const QVector<Row> &rows() const { return m_rows; }
    // The row of that key, or -1.
    int indexOf(const QString &key) const;
    int count() const { return int(m_rows.size()); }

private:
    void replaceRows(Kind kind, QVector<Row> rows);
    void recolour();
    void drawRequired();

    QVector<Row> m_rows;
    double m_requiredSE = qQNaN();
    QString m_xTitle;
};
