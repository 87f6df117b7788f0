#include "plotcurves.h"

#include "curvecolours.h"
#include "frequencyranges.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include <QHash>
#include <algorithm>

namespace
{

// The look of each kind of row.  A curve claims colour `ownColour` of the
// set (moved on by its number among its kind); the shown result, the
// snapshots, the required level and the full-wave curve claim theirs
// before the compared methods and the rules of thumb.  A band has a fixed colour or, with
// `colourOf`, the colour of that kind's curve, faint, and its own legend
// entry (`bandLabel`, untranslated).
struct KindLook {
    PlotCurves::Kind kind;
    const char *key; // the key of a kind with one row
    bool band;
    int ownColour;
    int priority;
    QColor bandColour;
    PlotCurves::Kind colourOf;
    const char *bandLabel = nullptr;
};

const KindLook looks[] = {
    {PlotCurves::ShownCurve, "live", false, 0, 0, QColor(), PlotCurves::ShownCurve},
    {PlotCurves::SnapshotCurve, "", false, 1, 1, QColor(), PlotCurves::SnapshotCurve},
    {PlotCurves::MethodCurve, "", false, 3, 3, QColor(), PlotCurves::MethodCurve},
    {PlotCurves::RuleOfThumbCurve, "", false, 8, 4, QColor(), PlotCurves::RuleOfThumbCurve},
    {PlotCurves::RequiredCurve, "required", false, 4, 2, QColor(), PlotCurves::RequiredCurve},
    {PlotCurves::DesignCurve, "designAnswer", false, 7, 2, QColor(), PlotCurves::DesignCurve},
    {PlotCurves::AverageCurve, "powerBalance", false, 6, 2, QColor(), PlotCurves::AverageCurve},
    {PlotCurves::FullwaveCurve, "fullwave", false, 5, 2, QColor(), PlotCurves::FullwaveCurve},
    {PlotCurves::WarningBand, "modelWarnings", true, 0, 0, QColor(128, 128, 128, 64),
     PlotCurves::WarningBand, QT_TRANSLATE_NOOP("PlotCurves", "Вне допущений модели")},
    {PlotCurves::FewModesBand, "fewModes", true, 0, 0, QColor(230, 130, 0, 40),
     PlotCurves::FewModesBand, QT_TRANSLATE_NOOP("PlotCurves", "Мало мод для средней ЭЭ")},
    // Light enough to leave the curves below the line readable.
    {PlotCurves::BelowRequiredBand, "belowRequired", true, 0, 0, QColor(255, 140, 0, 60),
     PlotCurves::BelowRequiredBand, QT_TRANSLATE_NOOP("PlotCurves", "Ниже требуемой ЭЭ")},
    {PlotCurves::ValidBand, "fullwaveValid", true, 0, 0, QColor(), PlotCurves::FullwaveCurve,
     QT_TRANSLATE_NOOP("PlotCurves", "Полноволновой расчёт достоверен")},
};

const KindLook &lookOf(PlotCurves::Kind kind)
{
    return *std::find_if(std::begin(looks), std::end(looks),
                         [kind](const KindLook &look) { return look.kind == kind; });
}

// A band's legend entry in the interface's language.
QString bandLabelOf(PlotCurves::Kind kind)
{
    return QCoreApplication::translate("PlotCurves", lookOf(kind).bandLabel);
}

// The curves the required SE is held against: those drawn, but the
// required line itself.
bool measuredAgainstRequired(const PlotCurves::Row &row)
{
    return row.shown && !PlotCurves::isBand(row.kind) && row.kind != PlotCurves::RequiredCurve;
}

} // namespace

bool PlotCurves::isBand(Kind kind)
{
    return lookOf(kind).band;
}

QString PlotCurves::keyOf(Kind kind)
{
    return QString::fromLatin1(lookOf(kind).key);
}

void PlotCurves::setCurves(Kind kind, const QVector<Entry> &curves)
{
    QVector<Row> rows;
    for (const Entry &entry : curves) {
        Row row;
        row.number = entry.number < 0 ? int(rows.size()) : entry.number;
        row.kind = kind;
        row.key = entry.key;
        row.label = entry.label;
        row.curve = entry.curve;
        const int old = indexOf(entry.key);
        row.shown = old < 0 || m_rows[old].shown;
        rows.append(row);
    }
    replaceRows(kind, rows);
}

void PlotCurves::setCurve(Kind kind, const QString &label, const Curve &curve)
{
    setCurves(kind, {{keyOf(kind), label, curve}});
}

void PlotCurves::setBand(Kind kind, const QVector<FrequencyRange> &ranges)
{
    QVector<Row> rows;
    if (!ranges.isEmpty()) {
        Row row;
        row.kind = kind;
        row.key = keyOf(kind);
        row.label = bandLabelOf(kind);
        row.ranges = ranges;
        rows.append(row);
    }
    replaceRows(kind, rows);
}

void PlotCurves::clear(Kind kind)
{
    replaceRows(kind, {});
}

// Rows of a kind that stay in place keep their colour until recoloured;
// rows beyond are inserted or removed.
void PlotCurves::replaceRows(Kind kind, QVector<Row> rows)
{
    const auto first = std::find_if(m_rows.begin(), m_rows.end(),
                                    [kind](const Row &row) { return row.kind >= kind; });
    const int begin = int(first - m_rows.begin());
    int end = begin;
    while (end < m_rows.size() && m_rows[end].kind == kind)
        ++end;
    const int kept = std::min(end - begin, int(rows.size()));
    for (int i = 0; i < kept; ++i) {
        rows[i].colour = m_rows[begin + i].colour;
        m_rows[begin + i] = rows[i];
    }
    if (end - begin > kept)
        m_rows.erase(m_rows.begin() + begin + kept, m_rows.begin() + end);
    for (int i = kept; i < rows.size(); ++i)
        m_rows.insert(begin + i, rows[i]);
    recolour();
    if (kind != PlotCurves::RequiredCurve && kind != PlotCurves::BelowRequiredBand)
        drawRequired();
}

void PlotCurves::setRequiredSE(double level)
{
    if (level == m_requiredSE || (qIsNaN(level) && qIsNaN(m_requiredSE)))
        return;
    m_requiredSE = level;
    drawRequired();
}

// The line spans the frequencies of the curves it is held against.
void PlotCurves::drawRequired()
{
    QVector<Row> line, below;
    QVector<FrequencyRange> ranges;
    double low = qInf(), high = -qInf();
    if (std::isfinite(m_requiredSE)) {
        for (const Row &row : qAsConst(m_rows)) {
            if (!measuredAgainstRequired(row))
                continue;
            ranges += rangesBelow(row.curve.frequencies, row.curve.values, m_requiredSE);
            for (double f : row.curve.frequencies) {
                low = std::min(low, f);
                high = std::max(high, f);
            }
        }
    }
    if (low <= high) {
        Row row;
        row.kind = RequiredCurve;
        row.key = keyOf(RequiredCurve);
        row.label = QCoreApplication::translate("PlotCurves", "Требуемая ЭЭ %1 дБ")
                        .arg(QLocale().toString(m_requiredSE, 'g', 4));
        row.curve = {{low, high}, {m_requiredSE, m_requiredSE}};
        const int old = indexOf(row.key);
        row.shown = old < 0 || m_rows[old].shown;
        line.append(row);
    }
    ranges = mergedRanges(ranges);
    if (!ranges.isEmpty()) {
        Row row;
        row.kind = BelowRequiredBand;
        row.key = keyOf(BelowRequiredBand);
        row.label = bandLabelOf(BelowRequiredBand);
        row.ranges = ranges;
        row.top = m_requiredSE;
        below.append(row);
    }
    replaceRows(RequiredCurve, line);
    replaceRows(BelowRequiredBand, below);
}

void PlotCurves::recolour()
{
    QVector<ColourClaim> claims;
    QVector<int> curveRows;
    for (int i = 0; i < m_rows.size(); ++i) {
        const KindLook &look = lookOf(m_rows[i].kind);
        if (look.band)
            continue;
        claims.append({look.ownColour, look.priority, m_rows[i].number});
        curveRows.append(i);
    }
    const QVector<QColor> colours = distinctColours(claims);
    QHash<int, QColor> colourOfKind;
    for (int i = 0; i < curveRows.size(); ++i) {
        Row &row = m_rows[curveRows[i]];
        colourOfKind.insert(row.kind, colours[i]);
        row.colour = colours[i];
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const KindLook &look = lookOf(m_rows[i].kind);
        if (!look.band)
            continue;
        QColor colour = look.bandColour;
        if (!colour.isValid()) {
            colour = colourOfKind.value(look.colourOf, QColor(Qt::gray));
            colour.setAlpha(28);
        }
        m_rows[i].colour = colour;
    }
}

void PlotCurves::setShown(int row, bool shown)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].shown == shown)
        return;
    m_rows[row].shown = shown;
    drawRequired();
}

int PlotCurves::indexOf(const QString &key) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key == key)
            return i;
    }
    return -1;
}
