import QtQuick 2.11
import QtTest 1.2

WindowTestCase {
    name: "Settings"

    readonly property string labelFormat: "ЭЭ в точке (@xLabel, @zLabel м): @yLabel дБ"

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        rootItem.selectLanguage("ru_RU")
        closeWindow()
    }

    function init() {
        resetWalk()
        click("settingButton")
        compare(win.currentID, 5)
    }

    // The flags switch the real catalogues (built beside the tests'
    // working directory); the pages change their texts in place.
    function test_languages_data() {
        return [
            { tag: "English", flag: "enFlag", code: "en_US", fontVal: 1, title: "Settings",
              next: "Calculate", geometry: "Aperture", time: /^Expected calculation time \(s\): 0\.0\d+$/ },
            { tag: "Russian", flag: "ruFlag", code: "ru_RU", fontVal: 0, title: "Настройки",
              next: "Вычислить", geometry: "Апертура", time: /^Ожидаемое время вычислений \(с\): 0,0\d+$/ },
            { tag: "French", flag: "frFlag", code: "fr_FR", fontVal: 0, title: "Réglages",
              next: "Calculer", geometry: "Ouverture", time: /^Durée de calcul prévue \(s\) : 0,0\d+$/ },
            { tag: "English after French", flag: "enFlag", code: "en_US", fontVal: 1, title: "Settings",
              next: "Calculate", geometry: "Aperture", time: /^Expected calculation time \(s\): 0\.0\d+$/ },
            { tag: "Russian again", flag: "ruFlag", code: "ru_RU", fontVal: 0, title: "Настройки",
              next: "Вычислить", geometry: "Апертура", time: /^Ожидаемое время вычислений \(с\): 0,0\d+$/ }
        ]
    }

    function test_languages(row) {
        var page = currentPage()
        // The geometry page made at start stays at the bottom of the stack.
        var firstPage = find("stackView").get(0)
        mouseClick(pageItem(row.flag))
        compare(currentPage(), page)
        compare(rootItem.locale, row.code)
        compare(modList.locale, row.code)
        compare(rootItem.fontVal, row.fontVal)
        compare(page.title, row.title)
        compare(find("nextbut").text, row.next)
        // The language's own decimal sign.
        verify(row.time.test(find("timeEstimate").text), find("timeEstimate").text)
        // The heading of the aperture fields, on the page under this one.
        compare(findChild(firstPage, "text2").text, row.geometry)
    }

    // The 2D page finds the observation point as the fifth word of the
    // 3D selection label, in every language.
    function test_selectionLabelKeepsThePositionFifth_data() {
        return [
            { tag: "English", flag: "enFlag" },
            { tag: "French", flag: "frFlag" },
            { tag: "Russian", flag: "ruFlag" }
        ]
    }

    function test_selectionLabelKeepsThePositionFifth(row) {
        mouseClick(pageItem(row.flag))
        var label = qsTranslate("HomeForm", labelFormat)
        compare(label.split(/\s+/)[4], "@zLabel")
    }

    function test_clickingTheChosenFlagAgain() {
        mouseClick(pageItem("frFlag"))
        rootItem.locale = "ru_RU"
        modList.locale = "ru_RU"
        mouseClick(pageItem("frFlag"))
        compare(rootItem.locale, "fr_FR")
        compare(modList.locale, "fr_FR")
        compare(currentPage().title, "Réglages")
        mouseClick(pageItem("ruFlag"))
    }

    function test_font_data() {
        return [
            { tag: "chosen", accept: true, family: "Liberation Serif" },
            { tag: "cancelled", accept: false }
        ]
    }

    function test_font(row) {
        var before = Qt.font({ family: win.font.family, pointSize: win.font.pointSize })
        var dialog = pageItem("fontDialog")
        dialog.font = Qt.font({ family: "Liberation Serif", pointSize: 14 })
        if (row.accept)
            dialog.accepted()
        else
            dialog.rejected()
        var family = row.accept ? row.family : before.family
        compare(win.font.family, family)
        // The geometry page, made anew, shows its labels in the window font.
        click("toolButton")
        compare(findChild(currentPage(), "text1").font.family, family)
        win.font = before
    }

    // The font dialog opens at 24 pt, which the pages cannot hold: the
    // window takes the face and at most 12 pt, and says so.
    function test_largeFontIsCapped_data() {
        return [
            { tag: "dialog preset", font: { family: "Arial", pointSize: 24 }, points: 12, note: true },
            { tag: "small", font: { family: "Arial", pointSize: 10 }, points: 10, note: false },
            { tag: "bold, at the limit", font: { family: "Liberation Serif", pointSize: 12, bold: true },
              points: 12, note: false }
        ]
    }

    function test_largeFontIsCapped(row) {
        var before = win.font
        var page = currentPage()
        page.applyFont(Qt.font(row.font))
        compare(win.font.pointSize, row.points)
        compare(win.font.family, row.font.family)
        compare(win.font.bold, row.font.bold === true)
        compare(pageItem("fontNote").visible, row.note)
        win.font = before
    }
}
