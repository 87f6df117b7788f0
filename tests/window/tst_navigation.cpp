#include "navigation.h"

#include <QSignalSpy>
#include <QtTest>

#include <set>
#include <tuple>

// The walk through the window's pages, move by move: every (page, action)
// pair under every condition, against the table the window is drawn from.
class NavigationTest : public QObject
{
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void everyOtherPairStays();
    void actFollowsTheTable();
    void heavyRunAsksInsteadOfMoving();
    void buttonsOfferedPerPage_data();
    void buttonsOfferedPerPage();

private:
    struct Move {
        Navigation::Page from;
        Navigation::Action action;
        bool pointSelected;
        bool runIsHeavy;
        Navigation::Step::Kind kind;
        Navigation::Page to;
    };
    static QVector<Move> listedMoves();
};

Q_DECLARE_METATYPE(Navigation::Page)
Q_DECLARE_METATYPE(Navigation::Action)
Q_DECLARE_METATYPE(Navigation::Step::Kind)

using N = Navigation;
using S = Navigation::Step;

// The moves that lead somewhere, written out by hand: the walk geometry →
// calculation → 3D → 2D, "⚙" from every other page, "◀" from the settings to
// the geometry, the footer's back button, and the warning before a heavy run.
QVector<NavigationTest::Move> NavigationTest::listedMoves()
{
    QVector<Move> rows;
    for (bool selected : {false, true}) {
        for (bool heavy : {false, true}) {
            rows += {N::Geometry, N::Next, selected, heavy, S::Go, N::Calculation};
            rows += {N::Calculation,
                     N::Next,
                     selected,
                     heavy,
                     heavy ? S::AskFirst : S::Go,
                     heavy ? N::Calculation : N::Results3D};
            rows += {N::Calculation, N::ConfirmHeavyRun, selected, heavy, S::Go, N::Results3D};
            rows += {N::Calculation, N::Back, selected, heavy, S::Go, N::Geometry};
            rows += {N::Results3D, N::Back, selected, heavy, S::Go, N::Calculation};
            rows += {N::Results2D, N::Back, selected, heavy, S::Go, N::Results3D};
            rows += {N::Settings, N::Back, selected, heavy, S::Go, N::Geometry};
            if (selected)
                rows += {N::Results3D, N::Plot2D, selected, heavy, S::Go, N::Results2D};
            for (N::Page from : {N::Geometry, N::Calculation, N::Results3D, N::Results2D})
                rows += {from, N::OpenSettings, selected, heavy, S::Go, N::Settings};
            rows += {N::Calculation, N::FooterBack, selected, heavy, S::Go, N::Geometry};
            rows += {N::Results3D, N::FooterBack, selected, heavy, S::Go, N::Calculation};
            rows += {N::Results2D, N::FooterBack, selected, heavy, S::Go, N::Geometry};
            rows += {N::Settings, N::FooterBack, selected, heavy, S::Go, N::Geometry};
        }
    }
    return rows;
}

static QString pageName(N::Page page)
{
    return QMetaEnum::fromType<N::Page>().valueToKey(page);
}

static QString actionName(N::Action action)
{
    return QMetaEnum::fromType<N::Action>().valueToKey(action);
}

void NavigationTest::moves_data()
{
    QTest::addColumn<N::Page>("from");
    QTest::addColumn<N::Action>("action");
    QTest::addColumn<bool>("pointSelected");
    QTest::addColumn<bool>("runIsHeavy");
    QTest::addColumn<S::Kind>("kind");
    QTest::addColumn<N::Page>("to");

    for (const Move &m : listedMoves()) {
        const QString tag =
            QStringLiteral("%1 %2%3%4")
                .arg(pageName(m.from), actionName(m.action), m.pointSelected ? " selected" : "",
                     m.runIsHeavy ? " heavy" : "");
        QTest::newRow(qPrintable(tag))
            << m.from << m.action << m.pointSelected << m.runIsHeavy << m.kind << m.to;
    }
}

void NavigationTest::moves()
{
    QFETCH(N::Page, from);
    QFETCH(N::Action, action);
    QFETCH(bool, pointSelected);
    QFETCH(bool, runIsHeavy);
    QFETCH(S::Kind, kind);
    QFETCH(N::Page, to);

    const S step = N::step(from, action, {pointSelected, runIsHeavy});
    QCOMPARE(step.kind, kind);
    if (kind == S::Go)
        QCOMPARE(step.to, to);
}

// "▶" beyond the 3D page, "2D" before a point is picked or away from the 3D
// page, "⚙" on the settings, the arrows and the footer on the geometry: all
// do nothing.
void NavigationTest::everyOtherPairStays()
{
    std::set<std::tuple<int, int, bool, bool>> listed;
    for (const Move &m : listedMoves())
        listed.insert({m.from, m.action, m.pointSelected, m.runIsHeavy});

    const QMetaEnum pages = QMetaEnum::fromType<N::Page>();
    const QMetaEnum actions = QMetaEnum::fromType<N::Action>();
    int stays = 0;
    for (int p = 0; p < pages.keyCount(); ++p) {
        for (int a = 0; a < actions.keyCount(); ++a) {
            for (bool selected : {false, true}) {
                for (bool heavy : {false, true}) {
                    const auto from = N::Page(pages.value(p));
                    const auto action = N::Action(actions.value(a));
                    if (listed.count({from, action, selected, heavy}))
                        continue;
                    ++stays;
                    QVERIFY2(N::step(from, action, {selected, heavy}).kind == S::Stay,
                             qPrintable(pageName(from) + " " + actionName(action)));
                }
            }
        }
    }
    QCOMPARE(stays, 5 * 6 * 4 - listedMoves().size());
}

void NavigationTest::actFollowsTheTable()
{
    Navigation navigation;
    QSignalSpy changed(&navigation, &Navigation::pageChanged);
    QCOMPARE(navigation.page(), N::Geometry);
    QCOMPARE(navigation.document(), QStringLiteral("modeling.qml"));

    navigation.act(N::Next);
    navigation.act(N::Next);
    QCOMPARE(navigation.page(), N::Results3D);
    QCOMPARE(navigation.document(), QStringLiteral("HomeForm.qml"));

    navigation.act(N::Plot2D);
    QCOMPARE(navigation.page(), N::Results3D);
    navigation.setProperty("pointSelected", true);
    navigation.act(N::Plot2D);
    QCOMPARE(navigation.page(), N::Results2D);
    QCOMPARE(navigation.document(), QStringLiteral("results.qml"));

    navigation.act(N::OpenSettings);
    navigation.act(N::OpenSettings);
    QCOMPARE(navigation.page(), N::Settings);
    QCOMPARE(navigation.document(), QStringLiteral("settings.qml"));
    navigation.act(N::Back);
    QCOMPARE(navigation.page(), N::Geometry);
    QCOMPARE(changed.count(), 5);
}

void NavigationTest::heavyRunAsksInsteadOfMoving()
{
    Navigation navigation;
    navigation.setPage(N::Calculation);
    navigation.setProperty("runIsHeavy", true);
    QSignalSpy asked(&navigation, &Navigation::confirmationWanted);
    QSignalSpy changed(&navigation, &Navigation::pageChanged);

    navigation.act(N::Next);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(navigation.page(), N::Calculation);

    navigation.act(N::ConfirmHeavyRun);
    QCOMPARE(navigation.page(), N::Results3D);
    QCOMPARE(asked.count(), 1);
}

void NavigationTest::buttonsOfferedPerPage_data()
{
    QTest::addColumn<N::Page>("page");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("results");

    QTest::newRow("geometry") << N::Geometry << true << false << false;
    QTest::newRow("calculation") << N::Calculation << true << true << false;
    QTest::newRow("3D") << N::Results3D << false << true << true;
    QTest::newRow("2D") << N::Results2D << false << true << true;
    QTest::newRow("settings") << N::Settings << false << true << false;
}

void NavigationTest::buttonsOfferedPerPage()
{
    QFETCH(N::Page, page);
    QFETCH(bool, next);
    QFETCH(bool, back);
    QFETCH(bool, results);

    Navigation navigation;
    navigation.setPage(page);
    QCOMPARE(navigation.offersNext(), next);
    QCOMPARE(navigation.offersBack(), back);
    QCOMPARE(navigation.onResults(), results);
}

QTEST_GUILESS_MAIN(NavigationTest)
#include "tst_navigation.moc"
