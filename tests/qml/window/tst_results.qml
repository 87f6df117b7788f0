import QtQuick 2.11
import QtTest 1.2
import SfModel 1.0

WindowTestCase {
    name: "Results3D"

    SurfaceModel {
        id: shownPoints
        list: modList
    }

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        win.width = 740
        win.height = 530
        win.font.pixelSize = 12
        closeWindow()
    }

    function init() {
        resetWalk()
        modList.removeallItems()
        modList.clearSnapshots()
        click("nextbut")
        click("nextbut")
        compare(win.currentID, 3)
    }

    // The run keeps the shown points until its own replace them.
    function calculate() {
        mouseClick(pageItem("control"))
        verify(modList.runner.busy)
        tryVerify(function() { return !modList.runner.busy }, 10000)
        compare(shownPoints.rowCount(), 10000)
        compare(modList.shown, ShownResults.Calculation)
    }

    function windowRect(item) {
        var corner = item.mapToItem(win.contentItem, 0, 0)
        return Qt.rect(corner.x, corner.y, item.width, item.height)
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    function test_countsAreGrouped_data() {
        return [
            { tag: "default run", count: 10001, text: "10\u2009001" },
            { tag: "small", count: 999, text: "999" },
            { tag: "a long Shi run", count: 8000400020001, text: "8·10¹²" },
            { tag: "three digits kept", count: 12345678, text: "1,23·10⁷" },
            { tag: "rounding carries", count: 9996000, text: "1·10⁷" }
        ]
    }

    function test_countsAreGrouped(row) {
        modList.updateIterCount(row.count)
        compare(pageItem("iterCount").text, "Кол-во итераций: " + row.text)
    }

    // The right panel moves below the run buttons rather than over them,
    // and neither lies over the surface.
    function test_panelNeverCoversAButton_data() {
        return [
            { tag: "long count", count: 8000400020001, pixels: 12 },
            { tag: "large font", count: 8000400020001, pixels: 20 },
            { tag: "larger font", count: 123456, pixels: 28 }
        ]
    }

    function test_panelNeverCoversAButton(row) {
        win.font.pixelSize = row.pixels
        modList.updateIterCount(row.count)
        var panel = windowRect(pageItem("rectangle2"))
        var buttons = ["control31", "control", "control1", "control42"]
        for (var i = 0; i < buttons.length; ++i) {
            var button = windowRect(pageItem(buttons[i]))
            verify(!overlaps(panel, button), buttons[i] + " is covered")
        }
        verify(panel.x + panel.width <= win.width, "the panel runs off the window")
        var surface = windowRect(pageItem("surface"))
        verify(!overlaps(panel, surface), "the panel covers the surface")
        verify(!overlaps(windowRect(pageItem("rectangle")), surface), "the run buttons cover the surface")
        win.font.pixelSize = 12
    }

    function test_progressShowsPercentAndRemainingTime() {
        var bar = pageItem("prb")
        var text = pageItem("progressText")
        compare(bar.visible, false)
        modList.updateProgress(25)
        compare(bar.visible, true)
        compare(bar.height >= 16, true)
        compare(text.text, "25 %")
        modList.updateProgress(50)
        verify(/^50 %(, осталось около \d+ с)?$/.test(text.text), text.text)
        modList.updateProgress(0)
        compare(bar.visible, false)
    }

    function test_snapshotsReplaceAndSayWhatIsShown() {
        var shownLabel = pageItem("shownLabel")
        compare(shownLabel.text, "На экране нет результатов")
        compare(pageItem("controlshow1").enabled, false)
        compare(pageItem("compute").enabled, false)
        calculate()
        compare(shownLabel.text, "На экране: последний расчёт")
        mouseClick(pageItem("controlsa1"))
        verify(modList.hasSnapshotOne)
        modList.fMinVal = 2e6
        calculate()
        // Away from the first click, which would make this one a double click.
        mouseClick(pageItem("controlsa1"), 3, 3)
        compare(modList.hasSnapshotTwo, false)
        mouseClick(pageItem("controlsa2"))
        compare(pageItem("compute").enabled, true)

        mouseClick(pageItem("controlshow1"))
        tryCompare(shownLabel, "text", "На экране: снимок 1")
        tryVerify(function() { return shownPoints.rowCount() === 10000 })
        verify(Qt.colorEqual(pageItem("controlshow1").boxColor, "#b5e8b7"))
        mouseClick(pageItem("compute"))
        tryCompare(shownLabel, "text", "На экране: разность снимков 1 − 2")
        // Snapshot 1 was replaced by the second run: the difference is zero.
        tryVerify(function() { return shownPoints.rowCount() === 10000
                                      && shownPoints.data(shownPoints.index(0, 0), 257) === 0 })
        compare(shownPoints.data(shownPoints.index(0, 0), 256), 2e6)

        mouseClick(pageItem("forgetSnapshots"))
        compare(modList.hasSnapshotOne, false)
        compare(modList.hasSnapshotTwo, false)
        compare(pageItem("controlshow1").enabled, false)
        compare(pageItem("forgetSnapshots").enabled, false)
        modList.fMinVal = 1e6
    }

    // Larger windows give the room to the plots.
    function test_windowSizes() {
        compare(win.minimumWidth, 740)
        compare(win.minimumHeight, 530)
        var surface = pageItem("surface")
        var small = surface.width * surface.height
        win.width = 1200
        win.height = 800
        tryVerify(function() { return surface.width * surface.height > 2 * small }, 5000,
                  "surface " + surface.width + " x " + surface.height + " in " + win.width + " x " + win.height)
        win.width = 740
        win.height = 530
    }

    // Under the panels: which method and parameters made the surface, and
    // the value of the point the user picks.
    function test_producedByAndSelectedValue() {
        verify(!pageItem("producedByLabel").visible)
        calculate()
        var line = pageItem("producedByLabel")
        compare(line.text, modList.producedBy)
        verify(/^Robinson et al\. · a = 300 мм/.test(line.text), line.text)
        compare(pageItem("surface").seriesList[0].itemLabelVisible, false)
        pageItem("surface").seriesList[0].selectedPoint = Qt.point(2, 500)
        tryVerify(function() { return /^ЭЭ в точке/.test(pageItem("selectedValue").text) })
        // Beside it the exact values: frequency, position, SE to 0,01 dB.
        verify(/^\d+(,\d+)? [МГ]Гц · \d+(,\d+)? мм · -?\d+,\d\d дБ$/.test(pageItem("pickedValues").text),
               pageItem("pickedValues").text)
    }

    // The colours chosen for the surface stay when the page is made again.
    function test_surfaceColoursKept() {
        var dialog = findChild(currentPage(), "highColourDialog")
        verify(dialog)
        dialog.color = "#00ff00"
        dialog.accepted()
        click("backbut")
        click("nextbut")
        compare(win.currentID, 3)
        var stops = pageItem("surface").seriesList[0].baseGradient.stops
        verify(Qt.colorEqual(stops[1].color, "#00ff00"), stops[1].color)
        win.surfaceHighColour = "#ff1f1f"
    }
}
