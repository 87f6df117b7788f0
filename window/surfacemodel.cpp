#include "surfacemodel.h"

#include "shownresults.h"
#include "surfacedecimation.h"
#include "sweepcontroller.h"

SurfaceModel::SurfaceModel(QObject *parent) : QAbstractListModel(parent) {}

int SurfaceModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_results)
        return 0;
    return rows().size();
}

const SurfacePoints &SurfaceModel::rows() const
{
    return m_decimated ? m_coarseRows : m_results->points();
}

QVariant SurfaceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_results)
        return QVariant();
    const SurfacePoints &items = rows();
    if (index.row() >= items.size())
        return QVariant();
    const SurfacePoint &item = items.at(index.row());
    switch (role) {
    case XRole:
        return item.frequency;
    case YRole:
        return m_results->shownSE(item);
    case ZRole:
        return item.position;
    default:
        return QVariant();
    }
}

bool SurfaceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_results || m_decimated)
        return false;
    SurfacePoint item = m_results->points().value(index.row());
    switch (role) {
    case XRole:
        item.frequency = value.toDouble();
        break;
    case YRole:
        item.se = value.toDouble();
        break;
    case ZRole:
        item.position = value.toDouble();
        break;
    default:
        break;
    }
    if (!m_results->setPointAt(index.row(), item))
        return false;
    emit dataChanged(index, index, QVector<int>() << role);
    return true;
}

Qt::ItemFlags SurfaceModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || m_decimated)
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable;
}

QHash<int, QByteArray> SurfaceModel::roleNames() const
{
    return {{XRole, "x"}, {YRole, "y"}, {ZRole, "z"}};
}

ShownResults *SurfaceModel::results() const
{
    return m_results;
}

void SurfaceModel::setResults(ShownResults *results)
{
    beginResetModel();
    if (m_results)
        m_results->disconnect(this);
    m_results = results;
    if (m_results) {
        connect(m_results, &ShownResults::pointAboutToBeAppended, this,
                &SurfaceModel::beginRowInsertion);
        connect(m_results, &ShownResults::pointAppended, this, &SurfaceModel::endInsertion);
        connect(m_results, &ShownResults::pointAboutToBeRemoved, this,
                &SurfaceModel::beginRowRemoval);
        connect(m_results, &ShownResults::pointsAboutToBeReset, this,
                [this] { beginResetModel(); });
        connect(m_results, &ShownResults::pointRemoved, this, &SurfaceModel::endRemoval);
        // Every height changes with the field shown; new points that bring
        // the change were read in their own reset.
        connect(m_results, &ShownResults::fieldChanged, this, [this] {
            if (drawsMagnetic() == m_drawnMagnetic)
                return;
            beginResetModel();
            endReset();
        });
        // Results that go away leave no rows behind: tell the views.
        connect(m_results, &QObject::destroyed, this, [this] {
            beginResetModel();
            endReset();
        });
    }
    endReset();
}

SweepController *SurfaceModel::list() const
{
    return m_list;
}

void SurfaceModel::setList(SweepController *list)
{
    m_list = list;
    setResults(list ? list->results() : nullptr);
}

void SurfaceModel::beginRowInsertion()
{
    const int row = m_results->points().size();
    m_rowChangeAsReset = m_decimated || surfaceIsDecimated(m_results->points());
    if (m_rowChangeAsReset)
        beginResetModel();
    else
        beginInsertRows(QModelIndex(), row, row);
}

void SurfaceModel::endInsertion()
{
    if (m_rowChangeAsReset) {
        m_rowChangeAsReset = false;
        endReset();
        return;
    }
    endInsertRows();
    // The new point made the sweep too large to draw point by point.
    if (surfaceIsDecimated(m_results->points())) {
        beginResetModel();
        endReset();
    }
}

void SurfaceModel::beginRowRemoval(int index)
{
    if (m_decimated) {
        beginResetModel();
        m_rowChangeAsReset = true;
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_rowRemovalOpen = true;
}

void SurfaceModel::endRemoval()
{
    if (m_rowRemovalOpen) {
        m_rowRemovalOpen = false;
        endRemoveRows();
    } else {
        m_rowChangeAsReset = false;
        endReset();
    }
}

bool SurfaceModel::drawsMagnetic() const
{
    return m_results && m_results->field() == ShieldingField::Magnetic;
}

void SurfaceModel::endReset()
{
    const SurfacePoints points = m_results ? m_results->points() : SurfacePoints();
    m_decimated = surfaceIsDecimated(points);
    m_coarseRows = m_decimated ? decimatedSurface(points) : SurfacePoints();
    m_drawnMagnetic = drawsMagnetic();
    endResetModel();
}

void SurfaceModel::updateModel()
{
    // Row by row would take a large sweep's points one at a time.
    if (m_decimated) {
        m_results->clear();
        return;
    }
    while (m_results && !m_results->points().isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_results->takeFirstPoint();
        endRemoveRows();
    }
}
