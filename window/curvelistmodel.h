#pragma once

#include "plotcurves.h"

#include <QAbstractListModel>

// The chart's curves and bands (PlotCurves) as a list model for the window:
// the legend lists its rows and the chart draws them.  Every change goes
// through the curves and is then told row by row, so a view keeps the
// delegates of rows that stay (a curve of a kind that stays in place is
// changed where it is; rows beyond are inserted or removed).
class CurveListModel : public QAbstractListModel
{
    Q_OBJECT
    // clang-format off
    // The number of rows, for bindings.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The least SE required (dB), drawn as a line across the curves with
    // the ranges where a shown curve lies below it shaded; NaN for none.
    Q_PROPERTY(double requiredSE READ requiredSE WRITE setRequiredSE NOTIFY requiredSEChanged)
    // The title of the curves' x axis when it is not the frequency; empty
    // for the frequency, in hertz.
    Q_PROPERTY(QString xTitle READ xTitle WRITE setXTitle NOTIFY xTitleChanged)
    // clang-format on

public:
    using Kind = PlotCurves::Kind;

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

    using QAbstractListModel::QAbstractListModel;

    const PlotCurves &curves() const { return m_curves; }
    const QVector<PlotCurves::Row> &rows() const { return m_curves.rows(); }
    int indexOf(const QString &key) const { return m_curves.indexOf(key); }
    int count() const { return int(m_rows.size()); }
    double requiredSE() const { return m_curves.requiredSE(); }
    QString xTitle() const { return m_curves.xTitle(); }

    // The changes of PlotCurves, told to the views.
    void setCurves(Kind kind, const QVector<PlotCurves::Entry> &curves);
    void setCurve(Kind kind, const QString &label, const Curve &curve);
    void setBand(Kind kind, const QVector<FrequencyRange> &ranges);
    void clear(Kind kind);
    void setShown(int row, bool shown);
    void setRequiredSE(double level);
    void setXTitle(const QString &title);
    // Any other change of the curves (a drawing function of the engine).
    template <typename Change> void change(Change &&change)
    {
        change(m_curves);
        publish();
    }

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
    void publish();

    PlotCurves m_curves;
    // The rows as the views last heard of them.
    QVector<PlotCurves::Row> m_rows;
    double m_toldRequiredSE = qQNaN();
    QString m_toldXTitle;
};
