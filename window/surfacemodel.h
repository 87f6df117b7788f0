#pragma once

#include "surfacepoint.h"

#include <QAbstractListModel>
#include <QPointer>

class ShownResults;
class SweepController;

// Flat list model over the shown result points: one row per point, roles
// "x" (frequency), "y" (SE of the field shown) and "z" (position).  The
// results' point signals become the model's row notifications.  A sweep too
// large for the surface to draw point by point is served as its coarser
// grid (see decimatedSurface), whose rows are read-only and change by
// resets.
class SurfaceModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ShownResults *results READ results WRITE setResults)
    // The controller whose results are served, by the name the interface
    // knows.
    Q_PROPERTY(SweepController *list READ list WRITE setList)

public:
    enum Roles { XRole = Qt::UserRole, YRole, ZRole };

    explicit SurfaceModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    ShownResults *results() const;
    void setResults(ShownResults *results);
    SweepController *list() const;
    void setList(SweepController *list);

    // The rows are a coarser grid than the shown points.
    bool decimated() const { return m_decimated; }

    Q_INVOKABLE void updateModel();

private:
    const SurfacePoints &rows() const;
    void beginRowInsertion();
    void endInsertion();
    void beginRowRemoval(int index);
    void endRemoval();
    // Ends a reset with the rows worked out afresh from the points.
    void endReset();
    bool drawsMagnetic() const;

    bool m_decimated = false;
    SurfacePoints m_coarseRows;
    // The rows held the magnetic SE at their last reset.
    bool m_drawnMagnetic = false;
    // A single-row change of the points is served as a reset (the rows are
    // a coarser grid before or after it).
    bool m_rowChangeAsReset = false;

    QPointer<ShownResults> m_results;
    QPointer<SweepController> m_list;
    // A single-row removal is open: the next end-of-removal closes it
    // rather than a reset.
    bool m_rowRemovalOpen = false;
};
