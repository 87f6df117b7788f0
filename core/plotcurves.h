#pragma once

#include "curve.h"
#include "frequencyrange.h"

#include <QAbstractListModel>
#include <QColor>
#include <QVector>

// Every curve and shaded band of the SE-against-frequency chart, in legend
// order: the shown result at the selected position, the snapshots, the
// compared methods, the handbook rules of thumb, the required SE of a
// design question, the full-wave curve, then the bands (where the model's
// assumptions fail, where the box holds too few modes for an average SE,
// where the full-wave record is valid).  The window's
// chart draws these rows, its exports and the command line's plot file
// write them, so all three show the same curves.
//
// Writers hand over curves by kind; the look of each kind (its key, whether
// it is a band, its claim on a colour) lives in one table in the source, so
// a new kind of curve is one enumerator and one line there.  Colours follow
// distinctColours: no two curves share one.
class PlotCurves : public QAbstractListModel
{
    Q_OBJECT
    // clang-format off
    // The number of rows, for bindings.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // clang-format on

public:
    // In legend order.
    enum Kind {
        ShownCurve,
        SnapshotCurve,
        MethodCurve,
        RuleOfThumbCurve,
        RequiredCurve,
        FullwaveCurve,
        WarningBand,
        FewModesBand,
        ValidBand
    };
    Q_ENUM(Kind)

    enum Role {
        KeyRole = Qt::UserRole + 1,
        KindRole,
        LabelRole,
        ColourRole,
        ShownRole,
        BandRole,
        FrequenciesRole,
        ValuesRole,
        RangesRole,
    };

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
    };

    using QAbstractListModel::QAbstractListModel;

    static bool isBand(Kind kind);
    // The key of the one row of a kind that has one row ("live",
    // "required", "fullwave", "modelWarnings", "fewModes", "fullwaveValid").
    static QString keyOf(Kind kind);

    // Replaces the curves of that kind; a curve whose key stays keeps
    // whether it is shown.  No curves removes the kind's rows.
    void setCurves(Kind kind, const QVector<Entry> &curves);
    // The one curve of a kind with one row, keyed by keyOf(kind).
    void setCurve(Kind kind, const QString &label, const Curve &curve);
    // The ranges a band shades; none removes the band.
    void setBand(Kind kind, const QVector<FrequencyRange> &ranges);
    void clear(Kind kind);
    void setShown(int row, bool shown);

    const QVector<Row> &rows() const { return m_rows; }
    // The row of that key, or -1.
    int indexOf(const QString &key) const;
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void replaceRows(Kind kind, QVector<Row> rows);
    void recolour();

    QVector<Row> m_rows;
};
