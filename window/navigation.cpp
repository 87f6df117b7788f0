#include "navigation.h"

namespace
{

enum class Condition { None, PointSelected, LightRun };

struct Row {
    Navigation::Page from;
    Navigation::Action action;
    Navigation::Page to;
    Condition condition;
};

using N = Navigation;

// Every move of the walk; a (page, action) pair without a row does nothing.
// "◀" from the settings leads to the geometry, not to the page before them;
// the footer's back button leads to the geometry from every page but the 3D
// results, whose step back is the calculation.
constexpr Row table[] = {
    {N::Calculation, N::Back, N::Geometry, Condition::None},
    {N::Results3D, N::Back, N::Calculation, Condition::None},
    {N::Results2D, N::Back, N::Results3D, Condition::None},
    {N::Settings, N::Back, N::Geometry, Condition::None},

    {N::Geometry, N::Next, N::Calculation, Condition::None},
    {N::Calculation, N::Next, N::Results3D, Condition::LightRun},
    {N::Calculation, N::ConfirmHeavyRun, N::Results3D, Condition::None},

    {N::Results3D, N::Plot2D, N::Results2D, Condition::PointSelected},

    {N::Geometry, N::OpenSettings, N::Settings, Condition::None},
    {N::Calculation, N::OpenSettings, N::Settings, Condition::None},
    {N::Results3D, N::OpenSettings, N::Settings, Condition::None},
    {N::Results2D, N::OpenSettings, N::Settings, Condition::None},

    {N::Calculation, N::FooterBack, N::Geometry, Condition::None},
    {N::Results3D, N::FooterBack, N::Calculation, Condition::None},
    {N::Results2D, N::FooterBack, N::Geometry, Condition::None},
    {N::Settings, N::FooterBack, N::Geometry, Condition::None},
};

const Row *rowFor(Navigation::Page from, Navigation::Action action)
{
    for (const Row &row : table)
        if (row.from == from && row.action == action)
            return &row;
    return nullptr;
}

} // namespace

Navigation::Navigation(QObject *parent) : QObject(parent) {}

Navigation::Step Navigation::step(Page from, Action action, Conditions conditions)
{
    const Row *row = rowFor(from, action);
    if (!row)
        return {};
    switch (row->condition) {
    case Condition::PointSelected:
        if (!conditions.pointSelected)
            return {};
        break;
    case Condition::LightRun:
        if (conditions.runIsHeavy)
            return {Step::AskFirst, from};
        break;
    case Condition::None:
        break;
    }
    return {Step::Go, row->to};
}

QString Navigation::documentOf(Page page)
{
    switch (page) {
    case Geometry:
        return QStringLiteral("modeling.qml");
    case Calculation:
        return QStringLiteral("calculating.qml");
    case Results3D:
        return QStringLiteral("HomeForm.qml");
    case Results2D:
        return QStringLiteral("results.qml");
    case Settings:
        return QStringLiteral("settings.qml");
    }
    return QString();
}

void Navigation::setPage(Page page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

bool Navigation::leadsSomewhere(Action action) const
{
    return rowFor(m_page, action) != nullptr;
}

bool Navigation::offersNext() const
{
    return leadsSomewhere(Next);
}

bool Navigation::offersBack() const
{
    return leadsSomewhere(FooterBack);
}

void Navigation::act(Action action)
{
    const Step next = step(m_page, action, {m_pointSelected, m_runIsHeavy});
    if (next.kind == Step::AskFirst)
        emit confirmationWanted();
    else if (next.kind == Step::Go)
        setPage(next.to);
}
