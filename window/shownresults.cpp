#include "shownresults.h"

#include "methodbias.h"
#include "resultfile.h"

#include <algorithm>

namespace
{

bool sameGrid(const SurfacePoints &one, const SurfacePoints &two)
{
    if (one.size() != two.size())
        return false;
    for (int k = 0; k < one.size(); ++k) {
        if (one.at(k).frequency != two.at(k).frequency || one.at(k).position != two.at(k).position)
            return false;
    }
    return true;
}

} // namespace

void ShownResults::setSelectedPosition(double position)
{
    if (m_selectedPosition == position || (std::isnan(position) && !hasSelection()))
        return;
    m_selectedPosition = position;
    emit selectedPositionChanged();
}

void ShownResults::setField(int field)
{
    const auto chosen = ShieldingField(std::clamp(field, 0, int(ShieldingField::Both)));
    if (m_field == chosen)
        return;
    m_field = chosen;
    emit fieldChanged();
}

// The whole list is replaced: announced as a reset, so that the row count
// a view sees always matches the announcement.
void ShownResults::show(const SurfacePoints &points, Shown what, const PointsSource &source)
{
    emit pointsAboutToBeReset();
    m_points = points;
    m_source = points.isEmpty() ? PointsSource() : source;
    const bool hadMagnetic = m_hasMagnetic;
    m_hasMagnetic = hasMagneticSE(points);
    emit pointRemoved();
    const Shown shown = points.isEmpty() ? NothingShown : what;
    if (m_shown != shown) {
        m_shown = shown;
        emit shownChanged();
    }
    setUnsaved(shown == Calculation);
    emit pointsReplaced();
    if (hadMagnetic != m_hasMagnetic)
        emit fieldChanged();
}

QString ShownResults::methodBias() const
{
    return m_source.kind == PointsSource::Sweep ? requestBiasLine(m_source.request) : QString();
}

void ShownResults::clear()
{
    show(SurfacePoints(), NothingShown, PointsSource());
}

void ShownResults::keepAs(Snapshot &snapshot)
{
    if (m_points.isEmpty())
        return;
    snapshot = {m_points, m_source};
    emit snapshotsChanged();
}

void ShownResults::clearSnapshots()
{
    if (!hasSnapshotOne() && !hasSnapshotTwo())
        return;
    m_one = Snapshot();
    m_two = Snapshot();
    emit snapshotsChanged();
}

QString ShownResults::differenceProblem() const
{
    if (!hasSnapshotOne() || !hasSnapshotTwo())
        return tr("Для дельты нужны оба снимка.");
    if (m_one.source.secondAxis() != m_two.source.secondAxis() ||
        !sameGrid(m_one.points, m_two.points))
        return tr("Дельта не вычислена: снимки сделаны на разных частотах или в разных точках "
                  "наблюдения.");
    return QString();
}

SurfacePoints ShownResults::difference() const
{
    if (!differenceProblem().isEmpty())
        return SurfacePoints();
    SurfacePoints difference;
    difference.reserve(m_one.points.size());
    for (int k = 0; k < m_one.points.size(); ++k) {
        const SurfacePoint &one = m_one.points.at(k);
        difference.append({one.frequency, one.se - m_two.points.at(k).se, one.position});
    }
    return difference;
}

bool ShownResults::save(const QString &path, const QString &locale, QString *error)
{
    if (m_points.isEmpty())
        return false;
    const bool swept = m_source.kind == PointsSource::Sweep && !m_source.request.fileBool;
    if (!writeResultFile(path, m_points, locale, error, m_source.secondAxis(),
                         undefinedSEFor(!swept)))
        return false;
    setUnsaved(false);
    return true;
}

bool ShownResults::setPointAt(int index, const SurfacePoint &point)
{
    if (index < 0 || index >= m_points.size())
        return false;
    const SurfacePoint &old = m_points.at(index);
    if (old.frequency == point.frequency && old.se == point.se && old.position == point.position)
        return false;
    m_points[index] = point;
    return true;
}

void ShownResults::appendPoint(const SurfacePoint &point)
{
    emit pointAboutToBeAppended();
    m_points.append(point);
    emit pointAppended();
}

void ShownResults::removeLastPoint()
{
    if (m_points.isEmpty())
        return;
    emit pointAboutToBeRemoved(m_points.size() - 1);
    m_points.removeLast();
    emit pointRemoved();
}

void ShownResults::takeFirstPoint()
{
    if (!m_points.isEmpty())
        m_points.removeFirst();
}

void ShownResults::setUnsaved(bool unsaved)
{
    if (m_unsaved == unsaved)
        return;
    m_unsaved = unsaved;
    emit unsavedChanged();
}
