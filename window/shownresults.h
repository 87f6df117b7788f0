#pragma once

#include "rundescription.h"
#include "shieldingfield.h"
#include "surfacepoint.h"

#include <QObject>
#include <QString>
#include <cmath>

// The result points on screen and what produced them (a calculation, a
// result file, snapshot 1 or 2, their difference), the two snapshots, and
// the row the 3D surface has selected.  SurfaceModel serves the points to
// the surface; the 2D page cuts its curves at the selection.
class ShownResults : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(Shown shown           READ shown          NOTIFY shownChanged)
    Q_PROPERTY(bool  hasSnapshotOne  READ hasSnapshotOne NOTIFY snapshotsChanged)
    Q_PROPERTY(bool  hasSnapshotTwo  READ hasSnapshotTwo NOTIFY snapshotsChanged)
    // Calculated points on screen that no result file holds yet.
    Q_PROPERTY(bool  unsaved         READ unsaved        NOTIFY unsavedChanged)
    // Position (m) of the row selected on the 3D surface; NaN for none.
    Q_PROPERTY(double selectedPosition READ selectedPosition WRITE setSelectedPosition
               NOTIFY selectedPositionChanged)
    // A row is selected on the 3D surface: the 2D page has a curve to cut.
    Q_PROPERTY(bool selected READ hasSelection NOTIFY selectedPositionChanged)
    // The field whose SE is shown (a ShieldingField): the surface shows the
    // electric one for both.  Points without a magnetic SE (a result file,
    // the data-file mode) are shown electric whatever is chosen.
    Q_PROPERTY(int  field            READ fieldChoice    WRITE setField NOTIFY fieldChanged)
    Q_PROPERTY(bool hasMagnetic      READ hasMagnetic    NOTIFY fieldChanged)
    // How far the method of the shown calculation lies from the full-wave
    // check on the benchmark enclosures, one line; empty for other points.
    Q_PROPERTY(QString methodBias    READ methodBias     NOTIFY pointsReplaced)
    // clang-format on

public:
    enum Shown { NothingShown, Calculation, SnapshotOne, SnapshotTwo, Difference, ResultFile };
    Q_ENUM(Shown)

    using QObject::QObject;

    const SurfacePoints &points() const { return m_points; }
    Shown shown() const { return m_shown; }
    const PointsSource &source() const { return m_source; }
    bool hasSnapshotOne() const { return !m_one.points.isEmpty(); }
    bool hasSnapshotTwo() const { return !m_two.points.isEmpty(); }
    const SurfacePoints &snapshotOne() const { return m_one.points; }
    const SurfacePoints &snapshotTwo() const { return m_two.points; }
    const PointsSource &snapshotOneSource() const { return m_one.source; }
    const PointsSource &snapshotTwoSource() const { return m_two.source; }
    bool unsaved() const { return m_unsaved; }
    double selectedPosition() const { return m_selectedPosition; }
    void setSelectedPosition(double position);
    bool hasSelection() const { return !std::isnan(m_selectedPosition); }
    int fieldChoice() const { return int(m_field); }
    // The name of a choice of field (0 electric, 1 magnetic, 2 both).
    Q_INVOKABLE QString fieldName(int field) const
    {
        return shieldingFieldChoiceName(ShieldingField(field));
    }
    void setField(int field);
    bool hasMagnetic() const { return m_hasMagnetic; }
    QString methodBias() const;
    // The field shown: the one chosen, electric without a magnetic SE.
    ShieldingField field() const { return m_hasMagnetic ? m_field : ShieldingField::Electric; }
    // The SE of a point in the shown field (the electric one for both).
    double shownSE(const SurfacePoint &point) const
    {
        return field() == ShieldingField::Magnetic ? point.sm : point.se;
    }

    // Replaces the shown points (nothing shown when they are none).
    void show(const SurfacePoints &points, Shown what, const PointsSource &source);
    void clear();
    // Keeps what is on screen as snapshot 1 or 2, replacing what it held;
    // with nothing shown it stays as it was.
    void keepAsSnapshotOne() { keepAs(m_one); }
    void keepAsSnapshotTwo() { keepAs(m_two); }
    void clearSnapshots();
    // Why snapshot 1 minus snapshot 2 cannot be taken point by point (they
    // hold other frequencies or positions), in the interface's language;
    // empty when it can.
    QString differenceProblem() const;
    // Snapshot 1 minus snapshot 2 point by point; empty when
    // differenceProblem() says why not.
    SurfacePoints difference() const;
    // Writes the shown points; false with the system's reason in *error.
    bool save(const QString &path, const QString &locale, QString *error);

    // The list model's protocol, point by point (the window's tests drive
    // it).
    bool setPointAt(int index, const SurfacePoint &point);
    void appendPoint(const SurfacePoint &point);
    void removeLastPoint();
    // Removes the first point without announcing it; the caller brackets it.
    void takeFirstPoint();

signals:
    void shownChanged();
    void snapshotsChanged();
    void unsavedChanged();
    void selectedPositionChanged();
    void fieldChanged();
    // The shown points were replaced; what produced them may have changed.
    void pointsReplaced();
    // The row protocol of SurfaceModel.
    void pointsAboutToBeReset();
    void pointAboutToBeAppended();
    void pointAppended();
    void pointAboutToBeRemoved(int index);
    void pointRemoved();

private:
    struct Snapshot {
        SurfacePoints points;
        PointsSource source;
    };
    void keepAs(Snapshot &snapshot);
    void setUnsaved(bool unsaved);

    SurfacePoints m_points;
    Shown m_shown = NothingShown;
    PointsSource m_source;
    Snapshot m_one;
    Snapshot m_two;
    bool m_unsaved = false;
    double m_selectedPosition = qQNaN();
    ShieldingField m_field = ShieldingField::Electric;
    bool m_hasMagnetic = false;
};
