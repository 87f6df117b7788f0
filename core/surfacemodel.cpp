#include "surfacemodel.h"

#include "sweepcontroller.h"

SurfaceModel::SurfaceModel(QObject *parent) : QAbstractListModel(parent) {}

int SurfaceModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_list)
        return 0;
    return m_list->items().size();
}

QVariant SurfaceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_list)
        return QVariant();
    const SurfacePoints items = m_list->items();
    if (index.row() >= items.size())
        return QVariant();
    const SurfacePoint &item = items.at(index.row());
    switch (role) {
    case XRole:
        return item.frequency;
    case YRole:
        return item.se;
    case ZRole:
        return item.position;
    default:
        return QVariant();
    }
}

bool SurfaceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_list)
        return false;
    SurfacePoint item = m_list->items().value(index.row());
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
    if (!m_list->setItemAt(index.row(), item))
        return false;
    emit dataChanged(index, index, QVector<int>() << role);
    return true;
}

Qt::ItemFlags SurfaceModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable;
}

QHash<int, QByteArray> SurfaceModel::roleNames() const
{
    return {{XRole, "x"}, {YRole, "y"}, {ZRole, "z"}};
}

SweepController *SurfaceModel::list() const
{
    return m_list;
}

void SurfaceModel::setList(SweepController *list)
{
    beginResetModel();
    if (m_list)
        m_list->disconnect(this);
    m_list = list;
    if (m_list) {
        connect(m_list, &SweepController::preItemAppended, this, [this] {
            const int row = m_list->items().size();
            beginInsertRows(QModelIndex(), row, row);
        });
        connect(m_list, &SweepController::postItemAppended, this, [this] { endInsertRows(); });
        connect(m_list, &SweepController::preItemRemoved, this, &SurfaceModel::beginRowRemoval);
        connect(m_list, &SweepController::preItemsRemoved, this,
                [this](int, int) { beginResetModel(); });
        connect(m_list, &SweepController::postItemRemoved, this, &SurfaceModel::endRemoval);
        // A controller that goes away leaves no rows behind: tell the views.
        connect(m_list, &QObject::destroyed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    endResetModel();
}

void SurfaceModel::beginRowRemoval(int index)
{
    beginRemoveRows(QModelIndex(), index, index);
    m_rowRemovalOpen = true;
}

void SurfaceModel::endRemoval()
{
    if (m_rowRemovalOpen) {
        m_rowRemovalOpen = false;
        endRemoveRows();
    } else {
        endResetModel();
    }
}

void SurfaceModel::updateModel()
{
    while (m_list && !m_list->items().isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_list->takeFirstItem();
        endRemoveRows();
    }
}
