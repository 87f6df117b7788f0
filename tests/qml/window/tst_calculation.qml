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
        compare(find("statusLine").text, "F min: Нижняя частота должна быть меньше верхней")

        click("nextbut")
        compare(currentPage().title, "3D отображение")
        mouseClick(pageItem("control"))
        compare(modList.shown, ShownResults.NothingShown)
        compare(modList.progress, 0)
        compare(find("statusLine").text, "Расчёт не начат: F min: Нижняя частота должна быть меньше верхней")

        modList.fMinVal = 1000000
        compare(find("statusLine").visible, false)
    }

    // The line under the page names the field by its caption, as the
    // command line names it by its parameter.
    function test_countsThatAreNoCountsSayWhy_data() {
        return [
            { tag: "words", field: "nPoints", text: "abc", value: 1000,
              message: "Кол-во точек: Количество должно быть целым положительным числом" },
            { tag: "negative", field: "nPoints", text: "-5", value: -5,
              message: "Кол-во точек: Количество должно быть целым положительным числом" },
            { tag: "no positions", field: "pstepVal", text: "0", value: 0,
              message: "Кол-во точек наблюдения: Количество должно быть целым положительным числом" },
            { tag: "no positions, in English", field: "pstepVal", text: "0", value: 0, locale: "en_US",
              message: "Observation points: The count must be a whole positive number" },
            { tag: "half a point, in French", field: "nPoints", text: "2,5", value: 2.5, locale: "fr_FR",
              message: "Nombre de points : Le nombre doit être un entier positif" },
            { tag: "integration step, in English", field: "integralVal", text: "many", value: 100,
              locale: "en_US", method: 1 }
        ]
    }

    function test_countsThatAreNoCountsSayWhy(row) {
        modList.integralVal = 100
        if (row.method)
            modList.funcVal = row.method
        if (row.locale)
            speak(row.locale)
        showPage("calculating.qml")
        var field = pageItem(row.field)
        enter(field, row.text)
        compare(modList[field.target], row.value)
        verify(Qt.colorEqual(field.background.border.color, "red"))
        var message = row.message ? row.message
                                  : modList.parameters[field.target].caption + ": " + field.problem
        compare(find("statusLine").text, message)
        if (row.value !== 1000 && field.target !== "integralVal") {
            compare(find("timeEstimate").text.split(": ")[1], "—")
            compare(find("memoryEstimate").text.split(": ")[1], "—")
        }
        speak("ru_RU")
        modList[field.target] = field.target === "nPointsVal" ? 1000 : field.target === "integralVal" ? 100 : 10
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
                "Кол-во точек: Слишком много точек: частоты × точки наблюдения не поместятся в память")
        click("nextbut")
        compare(currentPage().title, "3D отображение")
        mouseClick(pageItem("control"))
        compare(modList.shown, ShownResults.NothingShown)
        compare(find("statusLine").text, "Расчёт не начат: Кол-во точек: Слишком много точек: частоты × "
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
                   "У 4 из 4 точек ЭЭ не определена (не число).")
        compare(modList.runNotice, find("statusLine").text)
        modList.removeallItems()
        compare(find("statusLine").visible, false)
        modList.pVal = 0.15
    }

    // The second axis' range takes numbers as the parameter fields do: in
    // the language's notation, a text that is no number or a count no
    // whole number of values refused with a line that names the field, and
    // the value in use kept.
    function test_secondAxisRange_data() {
        return [
            { tag: "Russian shows a decimal comma", locale: "ru_RU", shown: "0,012" },
            { tag: "English shows a point", locale: "en_US", shown: "0.012" },
            { tag: "French shows a decimal comma", locale: "fr_FR", shown: "0,012" },
            { tag: "decimal comma taken", locale: "ru_RU", shown: "0,012", field: "secondAxisTo", text: "0,05",
              property: "to", value: 0.05 },
            { tag: "point taken too", locale: "ru_RU", shown: "0,012", field: "secondAxisFrom", text: "0.02",
              property: "from", value: 0.02 },
            { tag: "words", locale: "ru_RU", shown: "0,012", field: "secondAxisFrom", text: "abc",
              property: "from", value: 0.012, message: "Вторая ось (от): Значение должно быть числом" },
            { tag: "a unit after the number", locale: "ru_RU", shown: "0,012", field: "secondAxisTo",
              text: "0,05 м", property: "to", value: 0.024,
              message: "Вторая ось (до): Значение должно быть числом" },
            { tag: "a decimal comma in English", locale: "en_US", shown: "0.012", field: "secondAxisTo",
              text: "0,05", property: "to", value: 0.024,
              message: "Second axis (to): The value must be a number" },
            { tag: "count past the integers", locale: "ru_RU", shown: "0,012", field: "secondAxisCount",
              text: "4294967303", property: "count", value: 5,
              message: "Вторая ось (значений): Число значений должно быть целым от 2 до 1000000" },
            { tag: "count past the integers, in English", locale: "en_US", shown: "0.012",
              field: "secondAxisCount", text: "4294967303", property: "count", value: 5,
              message: "Second axis (values): The number of values must be a whole number from 2 to 1000000" },
            { tag: "count with a fraction", locale: "fr_FR", shown: "0,012", field: "secondAxisCount",
              text: "7,5", property: "count", value: 5,
              message: "Second axe (valeurs) : Le nombre de valeurs doit être un entier de 2 à 1000000" },
            { tag: "count taken", locale: "en_US", shown: "0.012", field: "secondAxisCount", text: "12",
              property: "count", value: 12 }
        ]
    }

    function test_secondAxisRange(row) {
        speak(row.locale)
        modList.secondAxis.name = "lVal"
        modList.secondAxis.from = 0.012
        modList.secondAxis.to = 0.024
        modList.secondAxis.count = 5
        showPage("calculating.qml")
        compare(pageItem("secondAxisFrom").text, row.shown)
        if (row.field) {
            var field = pageItem(row.field)
            enter(field, row.text)
            compare(modList.secondAxis[row.property], row.value)
            if (row.message) {
                verify(Qt.colorEqual(field.background.border.color, "red"))
                compare(find("statusLine").text, row.message)
            } else {
                compare(find("statusLine").visible, false)
            }
        }
        speak("ru_RU")
        modList.secondAxis.name = ""
        modList.secondAxis.count = 10
    }
}
