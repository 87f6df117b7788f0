#pragma once

#include <QAbstractListModel>
#include <QPointer>

class ShownResults;
class SweepController;

// Flat list model over the shown result points: one row per point, roles
// "x" (frequency), "y" (SE of the field shown) and "z" (position).  The results' point signals
// become the model's row notifications.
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

    Q_INVOKABLE void updateModel();

private:
    void beginRowRemoval(int index);
    void endRemoval();

    QPointer<ShownResults> m_results;
    QPointer<SweepController> m_list;
    // A single-row removal is open: the next end-of-removal closes it
    // rather than a reset.
    bool m_rowRemovalOpen = false;
};
