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

    // The frequencies that make a sweep of p positions of method m last
    // about `seconds`, from the controller's own estimate of a long sweep.
    function frequenciesFor(seconds, p, m) {
        estimate(p, 1e6, m)
        return Math.round(seconds / (modList.parameters.estimatedSeconds / (p * 1e6)) / p)
    }

    // Two significant digits with the interface's decimal comma, never
    // the bare double ("0.00006", "10000.000000000002").
    function test_estimatesAreRoundedInTheInterfaceNotation_data() {
        return [
            { tag: "defaults", p: 10, n: 1000, m: 0 },
            { tag: "a few seconds", p: 7, n: 1234567, m: 3 },
            { tag: "tiny", p: 1, n: 3, m: 8 },
            { tag: "long", p: 10, n: 412345, m: 6 }
        ]
    }

    function test_estimatesAreRoundedInTheInterfaceNotation(row) {
        estimate(row.p, row.n, row.m)
        var texts = [find("timeEstimate").text.replace("Ожидаемое время вычислений (с): ", ""),
                     find("memoryEstimate").text.replace("Объем памяти (МБ): ", "")]
        for (var i = 0; i < texts.length; ++i) {
            verify(/^[0-9,]+$/.test(texts[i]), texts[i])
            var significant = texts[i].replace(",", "").replace(/^0+/, "").replace(/0+$/, "")
            verify(significant.length >= 1 && significant.length <= 2, texts[i])
        }
    }

    // The bar shows the expected seconds over 10: green, yellow, orange,
    // and red above 7 s, which asks before running.
    function test_barColour_data() {
        return [
            { tag: "light", seconds: 2, colour: "green", heavy: false },
            { tag: "medium", seconds: 5, colour: "yellow", heavy: false },
            { tag: "between yellow and red", seconds: 6.5, colour: "orange", heavy: false },
            { tag: "heavy", seconds: 9, colour: "red", heavy: true },
            { tag: "heavy, the bar stops at 1", seconds: 15, colour: "red", heavy: true }
        ]
    }

    function test_barColour(row) {
        estimate(10, frequenciesFor(row.seconds, 10, 6), 6)
        fuzzyCompare(modList.parameters.estimatedSeconds, row.seconds, 0.1 * row.seconds)
        compare(modList.parameters.heavy, row.heavy)
        fuzzyCompare(find("control").value, Math.min(modList.parameters.complexity, 1), 1e-12)
        verify(Qt.colorEqual(find("colorSlider").color, row.colour),
               "bar is " + find("colorSlider").color)
    }

    // The footer is bound to the controller's estimates.
    function test_estimatesFollowTheParameters() {
        var before = find("timeEstimate").text
        modList.nPointsVal = 100 * modList.nPointsVal
        verify(find("timeEstimate").text !== before)
        compare(find("timeEstimate").text,
                "Ожидаемое время вычислений (с): " + rootItem.decimal(modList.parameters.estimatedSeconds, 2))
    }

    function test_lightCalculationGoesOn() {
        estimate(10, frequenciesFor(2, 10, 1), 1)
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
        estimate(10, frequenciesFor(12, 10, 1), 1)
        click("nextbut")
        click("nextbut")
        var dialog = find("messageDial")
        tryCompare(dialog, "opened", true)
        compare(win.currentID, 2)
        compare(currentPage().title, "Вычисление")
        // It says what the run would take, in words of the interface.
        compare(dialog.standardButton(Dialog.Ok).text, "Запустить")
        compare(dialog.standardButton(Dialog.Cancel).text, "Отмена")
        var costs = findChild(dialog.contentItem, "heavyRunEstimate")
        verify(costs)
        verify(/^Ожидаемое время: около \d+(,\d)? с\. Память: около \d+ МБ\.$/.test(costs.text),
               costs.text)
        // A click beside it answers nothing.
        mouseClick(win.contentItem, 3, 3)
        compare(dialog.opened, true)

        mouseClick(dialog.standardButton(row.button))
        tryCompare(dialog, "visible", false)
        compare(win.currentID, row.id)
        compare(currentPage().title, row.title)
        compare(find("nextbut").visible, row.next)
        compare(find("too1lButton2d").visible, row.plot)
    }
}
