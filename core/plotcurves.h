#pragma once

#include "curve.h"
#include "frequencyrange.h"

#include <QAbstractListModel>
#include <QColor>
#include <QVector>
#include <QtNumeric>

// Every curve and shaded band of the SE-against-frequency chart, in legend
// order: the shown result at the selected position, the snapshots, the
// compared methods, the handbook rules of thumb, the required SE, the SE at
// a design question's answer, the power balance's average SE, the full-wave curve, then the bands
// (where the model's assumptions fail, where the box holds too few modes for an average SE, where a
// shown curve lies below the required SE, where the full-wave record is valid).  The window's chart
// draws these rows, its exports and the command line's plot file write them, so all three show the
// same curves.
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
    // The least SE required (dB), drawn as a line across the curves with
    // the ranges where a shown curve lies below it shaded; NaN for none.
    Q_PROPERTY(double requiredSE READ requiredSE WRITE setRequiredSE NOTIFY requiredSEChanged)
    // The title of the curves' x axis when it is not the frequency (SE cut
    // across at one frequency, against a parameter: "lVal, м"); empty for
    // the frequency, in hertz.
    Q_PROPERTY(QString xTitle READ xTitle WRITE setXTitle NOTIFY xTitleChanged)
    // clang-format on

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
        double top = qQNaN();           // a band's upper edge (dB); NaN: the whole height
    };

    using QAbstractListModel::QAbstractListModel;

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
    void setShown(int row, bool shown);
    double requiredSE() const { return m_requiredSE; }
    void setRequiredSE(double level);
    QString xTitle() const { return m_xTitle; }
    void setXTitle(const QString &title);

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
    void requiredSEChanged();
    void xTitleChanged();

private:
    void replaceRows(Kind kind, QVector<Row> rows);
    void recolour();
    void drawRequired();

    QVector<Row> m_rows;
    double m_requiredSE = qQNaN();
    QString m_xTitle;
};
