#pragma once

#include <QObject>
#include <QString>

// The walk through the window's pages: which page the tool bar and footer
// have reached, and where each of their controls leads from there.  The
// drawer shows pages without moving this walk, so the arrows keep acting on
// the page reached before.
class Navigation : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(Page page            READ page          WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString document     READ document      NOTIFY pageChanged)
    Q_PROPERTY(bool offersNext      READ offersNext    NOTIFY pageChanged)
    Q_PROPERTY(bool offersBack      READ offersBack    NOTIFY pageChanged)
    Q_PROPERTY(bool onResults       READ onResults     NOTIFY pageChanged)
    // The conditions of the walk, bound by the window.
    Q_PROPERTY(bool pointSelected   MEMBER m_pointSelected NOTIFY pointSelectedChanged)
    Q_PROPERTY(bool runIsHeavy      MEMBER m_runIsHeavy    NOTIFY runIsHeavyChanged)
    // clang-format on

public:
    enum Page { Geometry = 1, Calculation, Results3D, Results2D, Settings };
    Q_ENUM(Page)

    // The controls that move the walk: the tool bar's arrows, "2D" and "⚙",
    // the footer's two buttons and the heavy-run warning's Ok.  The tool
    // bar's "▶" walks the footer's road, warning included.
    enum Action { Back, Next, Plot2D, OpenSettings, FooterBack, ConfirmHeavyRun };
    Q_ENUM(Action)

    // Where an action leads: to a page, nowhere, or to the warning first.
    struct Step {
        enum Kind { Stay, Go, AskFirst } kind = Stay;
        Page to = Geometry;
    };

    struct Conditions {
        bool pointSelected = false;
        bool runIsHeavy = false;
    };

    explicit Navigation(QObject *parent = nullptr);

    // The navigation table.
    static Step step(Page from, Action action, Conditions conditions);
    static QString documentOf(Page page);

    Page page() const { return m_page; }
    void setPage(Page page);
    QString document() const { return documentOf(m_page); }
    bool offersNext() const;
    bool offersBack() const;
    bool onResults() const { return m_page == Results3D || m_page == Results2D; }

    Q_INVOKABLE void act(Action action);

signals:
    void pageChanged();
    void pointSelectedChanged();
    void runIsHeavyChanged();
    // The run about to start is heavy: the user is asked before the walk
    // goes on (ConfirmHeavyRun).
    void confirmationWanted();

private:
    bool leadsSomewhere(Action action) const;

    Page m_page = Geometry;
    bool m_pointSelected = false;
    bool m_runIsHeavy = false;
};
