import QtQuick 2.11
import QtQuick.Controls 2.4
import QtTest 1.2

WindowTestCase {
    name: "Footer"

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function init() {
        resetWalk()
    }

    function estimate(p, n, m) {
        modList.pstepVal = p
        modList.nPointsVal = n
        modList.funcVal = m
        rootItem.updateStrings()
    }

    function test_estimates_data() {
        return [
            { tag: "defaults", p: 10, n: 1000, m: 0, time: "0.01", memory: "80", c: 0.001, colour: "green" },
            { tag: "Shi, medium", p: 100, n: 100, m: 1, time: "5", memory: "50", c: 0.5, colour: "yellow" },
            { tag: "Shi, between yellow and red", p: 100, n: 130, m: 1, time: "6.5", memory: "50", c: 0.65,
              colour: "orange" },
            { tag: "Shi, heavy", p: 100, n: 200, m: 1, time: "10", memory: "51", c: 1, colour: "red" },
            { tag: "Wamg", p: 100, n: 1000, m: 8, time: "1.4", memory: "53", c: 0.14, colour: "green" },
            { tag: "Wamg, heavy: the bar stops at 1", p: 1000, n: 1000, m: 8, time: "14", memory: "50", c: 1.4,
              colour: "red" },
            { tag: "Po'ad", p: 10, n: 1000, m: 2, time: "0.02", memory: "80", c: 0.002, colour: "green" },
            { tag: "Nie array", p: 50, n: 1000, m: 7, time: "0.5", memory: "56", c: 0.05, colour: "green" },
            { tag: "Robinson at 0.4", p: 4000, n: 1000, m: 0, time: "4", memory: "50", c: 0.4, colour: "green" },
            { tag: "Dehkhoda at 0.6", p: 200, n: 10000, m: 6, time: "6", memory: "65", c: 0.6, colour: "yellow" },
            { tag: "Robinson at 0.7", p: 7000, n: 1000, m: 0, time: "7", memory: "50", c: 0.7, colour: "orange" },
            { tag: "fine grid", p: 3, n: 1000, m: 0, time: "0.003", memory: "148", c: 0.0003, colour: "green" }
        ]
    }

    function test_estimates(row) {
        estimate(row.p, row.n, row.m)
        compare(find("timeEstimate").text, "Ожидаемое время вычислений (с): " + row.time)
        compare(find("memoryEstimate").text, "Объем памяти (МБ): " + row.memory)
        fuzzyCompare(find("control").value, Math.min(row.c, 1), 1e-12)
        verify(Qt.colorEqual(find("colorSlider").color, row.colour),
               "bar is " + find("colorSlider").color)
    }

    // The footer is bound to the controller's estimates.
    function test_estimatesFollowTheParameters() {
        compare(find("timeEstimate").text, "Ожидаемое время вычислений (с): 0.01")
        modList.nPointsVal = 2000
        compare(find("timeEstimate").text, "Ожидаемое время вычислений (с): 0.02")
    }

    function test_lightCalculationGoesOn() {
        estimate(100, 100, 1)
        click("nextbut")
        click("nextbut")
        compare(find("messageDial").opened, false)
        compare(win.currentID, 3)
        compare(currentPage().title, "3D отображение")
    }

    function test_heavyCalculationAsks_data() {
        return [
            { tag: "Ok", button: Dialog.Ok, id: 3, title: "3D отображение", next: false, plot: true },
            { tag: "Cancel", button: Dialog.Cancel, id: 2, title: "Вычисление", next: true, plot: false }
        ]
    }

    function test_heavyCalculationAsks(row) {
        estimate(100, 200, 1)
        click("nextbut")
        click("nextbut")
        var dialog = find("messageDial")
        tryCompare(dialog, "opened", true)
        compare(win.currentID, 2)
        compare(currentPage().title, "Вычисление")

        mouseClick(dialog.standardButton(row.button))
        tryCompare(dialog, "visible", false)
        compare(win.currentID, row.id)
        compare(currentPage().title, row.title)
        compare(find("nextbut").visible, row.next)
        compare(find("too1lButton2d").visible, row.plot)
    }
}
