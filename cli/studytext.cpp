#include "studytext.h"

#include "parametertext.h"

#include <QStringList>

std::optional<VaryText> varyFromText(const QString &text, QString *error)
{
    const int equals = text.indexOf(QLatin1Char('='));
    const QStringList parts = text.mid(equals + 1).split(QLatin1Char(':'));
    if (equals <= 0 || parts.size() != 3) {
        *error = QStringLiteral("--vary \"%1\" is not NAME=FROM:TO:COUNT").arg(text);
        return std::nullopt;
    }
    VaryText vary;
    vary.name = text.left(equals);
    const std::optional<double> from = numberFromText(parts[0]);
    const std::optional<double> to = numberFromText(parts[1]);
    bool whole = false;
    vary.count = parts[2].toInt(&whole);
    if (!from || !to) {
        *error = QStringLiteral("--vary: FROM and TO of \"%1\" must be numbers").arg(text);
        return std::nullopt;
    }
    if (!whole || vary.count < 2 || vary.count > largestVariedCount) {
        // The reason fits the count given: too few values is no axis, too
        // many would not fit the run's bounds.
        const double asked = numberFromText(parts[2]).value_or(0.0);
        *error = QStringLiteral("--vary: COUNT of \"%1\" must be a whole number from 2 to %2: %3")
                     .arg(text)
                     .arg(largestVariedCount)
                     .arg(asked > largestVariedCount
                              ? QStringLiteral("more values than one run may hold")
                              : QStringLiteral("a parameter varied over fewer than two values is "
                                               "no axis"));
        return std::nullopt;
    }
    if (*from == *to) {
        *error = QStringLiteral("--vary: FROM and TO of \"%1\" are the same value").arg(text);
        return std::nullopt;
    }
    vary.from = *from;
    vary.to = *to;
    return vary;
}

std::optional<RangeText> rangeFromText(const QString &option, const QString &text, QString *error)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    const std::optional<double> low = parts.size() == 2 ? numberFromText(parts[0]) : std::nullopt;
    const std::optional<double> high = parts.size() == 2 ? numberFromText(parts[1]) : std::nullopt;
    if (!low || !high || !(*low <= *high)) {
        *error = QStringLiteral("%1: \"%2\" is not LOW:HIGH, two numbers with LOW not above HIGH")
                     .arg(option, text);
        return std::nullopt;
    }
    return RangeText{*low, *high};
}

std::optional<DesignTarget> designTargetFromText(const QString &text, QString *error)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2 || parts[0].isEmpty() ||
        (parts[1] != QLatin1String("max") && parts[1] != QLatin1String("min"))) {
        *error = QStringLiteral("--design \"%1\" is not NAME:max or NAME:min").arg(text);
        return std::nullopt;
    }
    return DesignTarget{parts[0], parts[1] == QLatin1String("max")};
}
