import QtQuick 2.11
import QtTest 1.2
import SfModel 1.0

WindowTestCase {
    name: "Calculation"

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function init() {
        resetWalk()
        modList.fMinVal = 1000000
        modList.fMaxVal = 1000000000
        modList.selType = 1
        modList.fileBool = false
        modList.RungeVal = false
        modList.funcValS = 0
    }

    function test_methodList_data() {
        return [
            { tag: "single aperture", kind: 1, funcVal: 4, count: 5, shown: "Nie et al. (волноводные диаграммы)",
              choose: 1, chosen: 1 },
            { tag: "array", kind: 2, funcVal: 6, count: 3, shown: "Dehkhoda et al.", choose: 2, chosen: 7 },
            { tag: "cylinder", kind: 3, funcVal: 8, count: 1, shown: "Wamg et al.", choose: 0, chosen: 8 },
            { tag: "left over from another kind", kind: 2, funcVal: 0, count: 3, shown: "Ren et al.",
              choose: 1, chosen: 6 }
        ]
    }

    function test_methodList(row) {
        modList.selType = row.kind
        modList.funcVal = row.funcVal
        showPage("calculating.qml")
        var list = pageItem("comboBox")
        compare(list.count, row.count)
        compare(list.currentText, row.shown)

        list.currentIndex = row.choose
        list.activated(row.choose)
        compare(modList.funcVal, row.chosen)
        // The footer follows at once.
        compare(find("timeEstimate").text,
                "Ожидаемое время вычислений (с): " + rootItem.decimal(modList.parameters.estimatedSeconds, 2))
    }

    function test_modeIndicesHiddenForTheCylinder_data() {
        return [
            { tag: "single", kind: 1, shown: true },
            { tag: "array", kind: 2, shown: true },
            { tag: "cylinder", kind: 3, shown: false }
        ]
    }

    function test_modeIndicesHiddenForTheCylinder(row) {
        modList.selType = row.kind
        showPage("calculating.qml")
        compare(pageItem("nVal").visible, row.shown)
        compare(pageItem("mVal").visible, row.shown)
    }

    function test_fileMode_data() {
        return [
            { tag: "opened without a file", fileBool: false },
            { tag: "opened in file mode", fileBool: true }
        ]
    }

    function test_fileMode(row) {
        modList.fileBool = row.fileBool
        showPage("calculating.qml")
        var box = pageItem("fileCheck")
        compare(box.checked, row.fileBool)
        for (var clicks = 0; clicks < 3; ++clicks) {
            var fileMode = box.checked
            compare(pageItem("fileButton").visible, fileMode)
            compare(pageItem("comboBox").visible, !fileMode)
            compare(pageItem("text10").visible, !fileMode)
            compare(modList.fileBool, fileMode)
            mouseClick(box)
        }
    }

    function test_rungeRule_data() {
        return [
            { tag: "opened without the rule", runge: false },
            { tag: "opened with the rule", runge: true }
        ]
    }

    // The step field is shown when the page opens; each click of the box
    // hides or shows it in turn.
    function test_rungeRule(row) {
        modList.RungeVal = row.runge
        showPage("calculating.qml")
        var box = pageItem("rungeVal")
        var step = pageItem("integralVal")
        compare(box.checked, row.runge)
        verify(step.visible)
        mouseClick(box)
        compare(modList.RungeVal, !row.runge)
        verify(!step.visible)
        mouseClick(box)
        compare(modList.RungeVal, row.runge)
        verify(step.visible)
    }

    function test_frequencyUnit() {
        modList.funcValS = 2
        showPage("calculating.qml")
        var units = pageItem("comboBox2")
        compare(units.currentText, "ГГц")
        units.currentIndex = 1
        units.activated(1)
        compare(modList.funcValS, 1)
    }

    function test_fields_data() {
        return [
            { tag: "lowest frequency", field: "fMin", property: "fMinVal", text: "5e6", value: 5e6 },
            { tag: "highest frequency", field: "fMax", property: "fMaxVal", text: "2000000000", value: 2e9 },
            { tag: "observation point", field: "pVal", property: "pVal", text: "0.05", value: 0.05 },
            { tag: "mode n", field: "nVal", property: "nVal", text: "1", value: 1 },
            { tag: "integration", field: "integralVal", property: "integralVal", text: "250", value: 250 },
            { tag: "Russian decimal comma", field: "pVal", property: "pVal", text: "0,05", value: 0.05 },
            { tag: "comma is refused in English", field: "pVal", property: "pVal", text: "0,05", value: 0.15,
              locale: "en_US" }
        ]
    }

    function test_fields(row) {
        modList.fMinVal = 1000000
        modList.fMaxVal = 1000000000
        modList.pVal = 0.15
        modList.nVal = 2
        modList.integralVal = 100
        if (row.locale)
            rootItem.selectLocale(row.locale)
        showPage("calculating.qml")
        enter(pageItem(row.field), row.text)
        rootItem.selectLocale("ru_RU")
        compare(modList[row.property], row.value)
    }

    function test_countsRefreshTheFooter_data() {
        return [
            { tag: "frequency points", field: "nPoints", text: "200000" },
            { tag: "observation points", field: "pstepVal", text: "2000" }
        ]
    }

    function test_countsRefreshTheFooter(row) {
        showPage("calculating.qml")
        var time = find("timeEstimate").text
        var memory = find("memoryEstimate").text
        enter(pageItem(row.field), row.text)
        verify(find("timeEstimate").text !== time)
        verify(find("memoryEstimate").text !== memory)
        compare(find("timeEstimate").text,
                "Ожидаемое время вычислений (с): " + rootItem.decimal(modList.parameters.estimatedSeconds, 2))
        compare(find("memoryEstimate").text,
                "Объем памяти (МБ): " + rootItem.decimal(modList.parameters.estimatedMegabytes, 2))
    }

    function test_dataFile() {
        showPage("calculating.qml")
        var dialog = pageItem("fileDialog")
        dialog.file = "file:///C:/data/meas%201.txt"
        dialog.accepted()
        compare(modList.file, "C:/data/meas 1.txt")
    }

    // F min above F max drew an empty graph and later took the window down:
    // the fields say why, and the run does not start.
    function test_backwardsRangeDoesNotRun() {
        click("nextbut")
        var fMin = pageItem("fMin")
        enter(fMin, "2e9")
        verify(Qt.colorEqual(fMin.background.border.color, "red"))
        verify(Qt.colorEqual(pageItem("fMax").background.border.color, "red"))
        compare(find("statusLine").text, "Нижняя частота должна быть меньше верхней")

        click("nextbut")
        compare(currentPage().title, "3D отображение")
        mouseClick(pageItem("control"))
        compare(modList.shown, ShownResults.NothingShown)
        compare(modList.progress, 0)
        compare(find("statusLine").text, "Расчёт не начат: Нижняя частота должна быть меньше верхней")

        modList.fMinVal = 1000000
        compare(find("statusLine").visible, false)
    }

    function test_countsThatAreNoCountsSayWhy_data() {
        return [
            { tag: "words", field: "nPoints", text: "abc", value: 1000 },
            { tag: "negative", field: "nPoints", text: "-5", value: -5 },
            { tag: "no positions", field: "pstepVal", text: "0", value: 0 }
        ]
    }

    function test_countsThatAreNoCountsSayWhy(row) {
        showPage("calculating.qml")
        var field = pageItem(row.field)
        enter(field, row.text)
        compare(modList[field.target], row.value)
        verify(Qt.colorEqual(field.background.border.color, "red"))
        compare(find("statusLine").text, "Количество должно быть целым положительным числом")
        if (row.value !== 1000) {
            compare(find("timeEstimate").text, "Ожидаемое время вычислений (с): —")
            compare(find("memoryEstimate").text, "Объем памяти (МБ): —")
        }
        modList[field.target] = field.target === "nPointsVal" ? 1000 : 10
        rootItem.updateStrings()
    }

    // 10^9 points grew past the memory and took the program down: the field
    // says why, and the run does not start.
    function test_runBeyondMemoryDoesNotStart() {
        click("nextbut")
        var field = pageItem("nPoints")
        enter(field, "1000000000")
        verify(Qt.colorEqual(field.background.border.color, "red"))
        compare(find("statusLine").text,
                "Слишком много точек: частоты × точки наблюдения не поместятся в память")
        click("nextbut")
        compare(currentPage().title, "3D отображение")
        mouseClick(pageItem("control"))
        compare(modList.shown, ShownResults.NothingShown)
        compare(find("statusLine").text, "Расчёт не начат: Слишком много точек: частоты × "
                                         + "точки наблюдения не поместятся в память")
        modList.nPointsVal = 1000
    }

    // A run whose every SE is undefined was shown as a flat 0 without a word.
    function test_oddRunIsToldUnderThePage() {
        modList.pVal = 0.3
        modList.nPointsVal = 4
        modList.pstepVal = 1
        rootItem.updateStrings()
        click("nextbut")
        click("nextbut")
        compare(currentPage().title, "3D отображение")
        mouseClick(pageItem("control"))
        tryCompare(find("statusLine"), "text",
                   "У 4 из 4 точек ЭЭ не определена (не число) и показана как 0.")
        compare(modList.runNotice, find("statusLine").text)
        modList.removeallItems()
        compare(find("statusLine").visible, false)
        modList.pVal = 0.15
    }
}
