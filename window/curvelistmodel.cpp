#include "curvelistmodel.h"

#include <QVariantMap>
#include <algorithm>

namespace
{

bool sameNumber(double a, double b)
{
    return a == b || (qIsNaN(a) && qIsNaN(b));
}

// The roles in which two rows differ; empty when they differ in more than
// their look (whether shown, their colour), which a view draws anew.
QVector<int> changedRoles(const PlotCurves::Row &a, const PlotCurves::Row &b, bool *differ)
{
    const bool sameContent = a.kind == b.kind && a.key == b.key && a.label == b.label &&
                             a.number == b.number && a.curve.frequencies == b.curve.frequencies &&
                             a.curve.values == b.curve.values && a.ranges == b.ranges &&
                             sameNumber(a.top, b.top);
    QVector<int> roles;
    if (a.shown != b.shown)
        roles.append(CurveListModel::ShownRole);
    if (a.colour != b.colour)
        roles.append(CurveListModel::ColourRole);
    *differ = !sameContent || !roles.isEmpty();
    return sameContent ? roles : QVector<int>();
}

} // namespace

void CurveListModel::setCurves(Kind kind, const QVector<PlotCurves::Entry> &curves)
{
    m_curves.setCurves(kind, curves);
    publish();
}

void CurveListModel::setCurve(Kind kind, const QString &label, const Curve &curve)
{
    m_curves.setCurve(kind, label, curve);
    publish();
}

void CurveListModel::setBand(Kind kind, const QVector<FrequencyRange> &ranges)
{
    m_curves.setBand(kind, ranges);
    publish();
}

void CurveListModel::clear(Kind kind)
{
    m_curves.clear(kind);
    publish();
}

void CurveListModel::setShown(int row, bool shown)
{
    m_curves.setShown(row, shown);
    publish();
}

void CurveListModel::setRequiredSE(double level)
{
    m_curves.setRequiredSE(level);
    publish();
}

void CurveListModel::setXTitle(const QString &title)
{
    m_curves.setXTitle(title);
    publish();
}

// The curves keep their rows in blocks of one kind, in the order of the
// kinds; each block is told as rows changed in place, then rows removed
// from or inserted at its end.
void CurveListModel::publish()
{
    const QVector<PlotCurves::Row> &next = m_curves.rows();
    const int countBefore = int(m_rows.size());
    int at = 0;
    while (at < m_rows.size() || at < next.size()) {
        const PlotCurves::Kind kind = at >= m_rows.size() ? next[at].kind
                                      : at >= next.size()
                                          ? m_rows[at].kind
                                          : std::min(m_rows[at].kind, next[at].kind);
        int oldEnd = at, newEnd = at;
        while (oldEnd < m_rows.size() && m_rows[oldEnd].kind == kind)
            ++oldEnd;
        while (newEnd < next.size() && next[newEnd].kind == kind)
            ++newEnd;
        const int kept = std::min(oldEnd, newEnd);
        for (int i = at; i < kept; ++i) {
            bool differ = false;
            const QVector<int> roles = changedRoles(m_rows[i], next[i], &differ);
            if (!differ)
                continue;
            m_rows[i] = next[i];
            emit dataChanged(index(i), index(i), roles);
        }
        if (oldEnd > kept) {
            beginRemoveRows(QModelIndex(), kept, oldEnd - 1);
            m_rows.erase(m_rows.begin() + kept, m_rows.begin() + oldEnd);
            endRemoveRows();
        } else if (newEnd > kept) {
            beginInsertRows(QModelIndex(), kept, newEnd - 1);
            for (int i = kept; i < newEnd; ++i)
                m_rows.insert(i, next[i]);
            endInsertRows();
        }
        at = newEnd;
    }
    if (m_rows.size() != countBefore)
        emit countChanged();
    if (!sameNumber(m_toldRequiredSE, m_curves.requiredSE())) {
        m_toldRequiredSE = m_curves.requiredSE();
        emit requiredSEChanged();
    }
    if (m_toldXTitle != m_curves.xTitle()) {
        m_toldXTitle = m_curves.xTitle();
        emit xTitleChanged();
    }
}

int CurveListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CurveListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const PlotCurves::Row &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return row.label;
    case KeyRole:
        return row.key;
    case KindRole:
        return row.kind;
    case Qt::DecorationRole:
    case ColourRole:
        return row.colour;
    case ShownRole:
        return row.shown;
    case BandRole:
        return PlotCurves::isBand(row.kind);
    case FrequenciesRole:
        return QVariant::fromValue(row.curve.frequencies);
    case ValuesRole:
        return QVariant::fromValue(row.curve.values);
    case RangesRole: {
        QVariantList ranges;
        for (const FrequencyRange &range : row.ranges)
            ranges.append(QVariantMap{{QStringLiteral("from"), range.from},
                                      {QStringLiteral("to"), range.to}});
        return ranges;
    }
    default:
        return QVariant();
    }
}

bool CurveListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ShownRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    setShown(index.row(), value.toBool());
    return true;
}

Qt::ItemFlags CurveListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsEditable : base;
}

QHash<int, QByteArray> CurveListModel::roleNames() const
{
    return {{KeyRole, "key"},
            {KindRole, "kind"},
            {LabelRole, "label"},
            {ColourRole, "colour"},
            {ShownRole, "shown"},
            {BandRole, "band"},
            {FrequenciesRole, "frequencies"},
            {ValuesRole, "values"},
            {RangesRole, "ranges"}};
}
