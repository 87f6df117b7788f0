import QtQuick 2.11
import QtTest 1.2

WindowTestCase {
    name: "Navigation"

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function init() {
        resetWalk()
    }

    function step(action) {
        var names = {
            back: "toolButton", forward: "too1lButton", settings: "settingButton",
            plot: "too1lButton2d", footerBack: "backbut", next: "nextbut"
        }
        if (action.indexOf("drawer:") === 0) {
            var drawer = find("drawer")
            drawer.open()
            tryCompare(drawer, "opened", true)
            click(action.substring(7))
            tryCompare(drawer, "visible", false)
        } else {
            click(names[action])
        }
    }

    function test_walk_data() {
        return [
            { tag: "▶ from geometry", steps: ["forward"], id: 2, title: "Вычисление" },
            { tag: "◀ from calculation", steps: ["forward", "back"], id: 1, title: "Моделирование" },
            { tag: "▶ to 3D", steps: ["forward", "forward"], id: 3, title: "3D отображение",
              next: false, plot: true },
            { tag: "▶ beyond 3D does nothing", steps: ["forward", "forward", "forward"], id: 3,
              title: "3D отображение", next: false, plot: true },
            { tag: "◀ from 3D", steps: ["forward", "forward", "back"], id: 2, title: "Вычисление",
              next: true, plot: false },
            { tag: "2D before a selection does nothing", steps: ["next", "next", "plot"], id: 3,
              title: "3D отображение", next: false, plot: true },
            { tag: "2D after a selection", selected: 0.15, steps: ["next", "next", "plot"], id: 4,
              title: "Результаты", next: false, plot: true },
            { tag: "◀ from 2D", selected: 0.15, steps: ["next", "next", "plot", "back"], id: 3,
              title: "3D отображение" },
            { tag: "⚙", steps: ["settings"], id: 5, title: "Настройки" },
            { tag: "◀ from settings", steps: ["forward", "settings", "back"], id: 1,
              title: "Моделирование" },
            { tag: "footer: next from geometry", steps: ["next"], id: 2, title: "Вычисление" },
            { tag: "footer: next to 3D", steps: ["next", "next"], id: 3, title: "3D отображение",
              next: false, plot: true },
            { tag: "footer: back from 3D", steps: ["next", "next", "footerBack"], id: 2,
              title: "Вычисление", next: true, plot: false },
            { tag: "footer: back from calculation", steps: ["next", "footerBack"], id: 1,
              title: "Моделирование", next: true },
            { tag: "drawer keeps the page number", steps: ["forward", "drawer:results"], id: 2,
              title: "Результаты", next: true, plot: false },
            { tag: "drawer: calculation from geometry", steps: ["drawer:calculations"], id: 1,
              title: "Вычисление", next: true },
            { tag: "drawer: settings", steps: ["drawer:settings"], id: 1, title: "Настройки" },
            { tag: "arrows act on the number before the drawer",
              steps: ["forward", "drawer:settings", "back"], id: 1, title: "Моделирование" },
            { tag: "drawer: back to geometry", steps: ["next", "drawer:modeling"], id: 2,
              title: "Моделирование" },
            { tag: "3D, ⚙, ◀ keeps the footer's way on", steps: ["next", "next", "settings", "back"],
              id: 1, title: "Моделирование", next: true, plot: false },
            { tag: "3D, ⚙, ◀, then on", steps: ["next", "next", "settings", "back", "next"],
              id: 2, title: "Вычисление", next: true, plot: false },
            { tag: "footer: back from 2D", selected: 0.15,
              steps: ["next", "next", "plot", "footerBack"], id: 1, title: "Моделирование",
              next: true, plot: false },
            { tag: "footer: back from settings", steps: ["forward", "settings", "footerBack"], id: 1,
              title: "Моделирование", next: true, plot: false }
        ]
    }

    function test_walk(row) {
        if (row.selected !== undefined)
            modList.selectedPosition = row.selected
        for (var i = 0; i < row.steps.length; ++i)
            step(row.steps[i])
        compare(win.currentID, row.id)
        compare(currentPage().title, row.title)
        if (row.next !== undefined)
            compare(find("nextbut").visible, row.next)
        if (row.plot !== undefined)
            compare(find("too1lButton2d").visible, row.plot)
        // Only the first page stays below the one shown.
        verify(find("stackView").depth <= 2)
    }

    function test_footerBackButton_data() {
        return [
            { tag: "geometry", steps: [], visible: false },
            { tag: "calculation", steps: ["next"], visible: true, text: "Задать геометрию" },
            { tag: "3D", steps: ["next", "next"], visible: true, text: "Задать параметры" },
            { tag: "settings", steps: ["settings"], visible: true, text: "Задать геометрию" }
        ]
    }

    function test_footerBackButton(row) {
        for (var i = 0; i < row.steps.length; ++i)
            step(row.steps[i])
        var back = find("backbut")
        compare(back.visible, row.visible)
        if (row.visible)
            compare(back.text, row.text)
    }

    // The arrow may not slip past the warning that the footer button gives.
    function test_forwardArrowAsksBeforeAHeavyRun() {
        // Fifteen million points of Shi's method: some fifteen seconds.
        modList.funcVal = 1
        modList.pstepVal = 10
        modList.nPointsVal = 1.5e6
        rootItem.updateStrings()
        verify(modList.parameters.heavy)
        step("forward")
        step("forward")
        var dialog = find("messageDial")
        tryCompare(dialog, "opened", true)
        compare(win.currentID, 2)
        compare(currentPage().title, "Вычисление")
        dialog.reject()
        tryCompare(dialog, "visible", false)
    }

    function test_settingsTwiceKeepsThePage() {
        step("settings")
        var page = currentPage()
        step("settings")
        compare(currentPage(), page)
        compare(win.currentID, 5)
    }

    function test_everyVisitMakesANewPage() {
        step("forward")
        var first = currentPage()
        step("back")
        step("forward")
        verify(currentPage() !== first)
    }
}
