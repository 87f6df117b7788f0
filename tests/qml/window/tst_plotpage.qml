import QtQuick 2.11
import QtTest 1.2
import SfModel 1.0
import "qrc:/fileurl.js" as FileUrl

// The 2D page's tools: a switch per curve, the frequency scale, the
// required SE, and the export through the page's dialog.
WindowTestCase {
    name: "ResultsPage"

    property var page: null
    property var plot: null

    Image {
        id: exported
        cache: false
    }

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function init() {
        page = showPage("results.qml")
        plot = pageItem("customPlot")
        plot.initCustomPlot([1e6, 5e8, 1e9], [80, 20, 60])
    }

    // A switch per curve of the page's model; one of an earlier page may
    // still wait for deletion outside the tool row.
    function curveSwitch(key) {
        var row = pageItem("plotTools").children
        for (var i = 0; i < row.length; ++i) {
            if (row[i].objectName === "curveSwitch_" + key)
                return row[i]
        }
        fail("no switch for " + key)
    }

    // The shown curve's switch and legend say what is shown: a snapshot is
    // not the calculation.
    function test_aSwitchPerCurve() {
        var runs = modList.runner
        modList.nPointsVal = 30
        modList.recalculate()
        tryVerify(function() { return !runs.busy }, 10000)
        modList.saveOne()
        modList.saveTwo()
        modList.selectedPosition = 0.15
        var live = curveSwitch("live")
        var snapshot = curveSwitch("snapshot1")
        compare(live.text, "Расчёт")
        verify(live.checked && snapshot.checked)
        verify(!Qt.colorEqual(live.palette.windowText, snapshot.palette.windowText))
        // The new switch is placed in the tool row on its next layout.
        tryVerify(function() { return snapshot.x > live.x })
        mouseClick(snapshot)
        compare(plot.curves[1].shown, false)
        compare(plot.curves[0].shown, true)
        mouseClick(curveSwitch("snapshot1"))
        compare(plot.curves[1].shown, true)

        modList.showOne()
        tryCompare(modList, "shown", ShownResults.SnapshotOne)
        compare(curveSwitch("live").text, "Снимок 1")
        compare(plot.curves[0].label, "Снимок 1")
        compare(plot.curves[1].key, "snapshot2")

        modList.selectedPosition = NaN
        modList.clearSnapshots()
        modList.removeallItems()
        modList.nPointsVal = 1000
    }

    function test_scaleAndThreshold() {
        mouseClick(pageItem("logScale"))
        compare(plot.logFrequency, true)
        mouseClick(pageItem("logScale"))
        compare(plot.logFrequency, false)

        var curves = modList.plotCurves
        verify(isNaN(curves.requiredSE))
        var field = pageItem("thresholdField")
        mouseClick(pageItem("thresholdShown"))
        compare(curves.requiredSE, 40)
        tryVerify(function() {
            return plot.curves.some(function(curve) { return curve.key === "required" })
        })
        compare(plot.shadedRanges("belowRequired").length, 1)
        field.text = "52,5"
        compare(curves.requiredSE, 52.5)
        field.text = "abc"
        verify(isNaN(curves.requiredSE))
        mouseClick(pageItem("thresholdShown"))
    }

    function test_exportThroughTheDialog() {
        var dialog = pageItem("exportDialog")
        dialog.file = scratchUrl + "/plot%201.png"
        dialog.accepted()
        compare(pageItem("exportMessage").text, "")
        exported.source = scratchUrl + "/plot%201.png"
        tryCompare(exported, "status", Image.Ready)
        compare(exported.sourceSize.width, Math.floor(plot.width))

        dialog.file = scratchUrl + "/missing/curves.csv"
        dialog.accepted()
        verify(pageItem("exportMessage").text !== "")

        // A size and scale of its own, whatever the window's.
        var sizeDialog = pageItem("exportSizeDialog")
        sizeDialog.open()
        tryCompare(sizeDialog, "opened", true)
        compare(findChild(sizeDialog.contentItem, "exportWidth").value, Math.round(plot.width))
        findChild(sizeDialog.contentItem, "exportWidth").value = 1200
        findChild(sizeDialog.contentItem, "exportHeight").value = 700
        findChild(sizeDialog.contentItem, "exportScale").currentIndex = 1
        sizeDialog.accept()
        tryCompare(sizeDialog, "visible", false)
        dialog.close()
        dialog.file = scratchUrl + "/large.png"
        dialog.accepted()
        compare(pageItem("exportMessage").text, "")
        exported.source = scratchUrl + "/large.png"
        tryCompare(exported, "status", Image.Ready)
        compare(exported.sourceSize.width, 2400)
        compare(exported.sourceSize.height, 1400)
        page.exportWidth = 0
        page.exportHeight = 0
        page.exportScale = 1
    }

    // Where the model should not be trusted: shaded on the 2D page, listed
    // on the calculation page.
    function test_modelWarnings() {
        compare(plot.shadedRanges("modelWarnings").length, 0)
        modList.fMaxVal = 2e9
        compare(plot.shadedRanges("modelWarnings").length, 1)
        var band = plot.shadedRanges("modelWarnings")[0]
        fuzzyCompare(band.from, 1.4989e9, 1e6)
        compare(band.to, 2e9)
        modList.fMaxVal = 1e9
        compare(plot.shadedRanges("modelWarnings").length, 0)

        showPage("calculating.qml")
        var list = pageItem("modelWarnings")
        function messages() {
            var texts = []
            for (var i = 0; i < list.children.length; ++i) {
                if (list.children[i].text !== undefined)
                    texts.push(list.children[i].text)
            }
            return texts
        }
        compare(messages().length, 0)
        modList.tVal = 0.004
        tryVerify(function() { return messages().length === 1 })
        verify(/^⚠ .*3[.,]0/.test(messages()[0]), messages()[0])
        modList.tVal = 0.0015
        tryVerify(function() { return messages().length === 0 })
    }

    // Points shown while the page is open replace its curve at once: a
    // result file opened over a run is what the page draws (and exports).
    function test_openedFileReplacesTheDrawnCurve() {
        function liveCurve() {
            for (var i = 0; i < plot.curves.length; ++i) {
                if (plot.curves[i].key === "live")
                    return plot.curves[i]
            }
            return null
        }
        var runs = modList.runner
        modList.nPointsVal = 30
        modList.pstepVal = 1
        modList.recalculate()
        tryVerify(function() { return !runs.busy }, 10000)
        var path = FileUrl.toPath(scratchUrl + "/thirty.txt")
        modList.save(path)
        modList.nPointsVal = 300
        modList.recalculate()
        tryVerify(function() { return !runs.busy }, 10000)
        compare(modList.shown, ShownResults.Calculation)
        modList.selectedPosition = 0.15
        page = showPage("results.qml")
        plot = pageItem("customPlot")
        compare(liveCurve().points, 300)

        modList.load(path)
        tryVerify(function() { return modList.shown === ShownResults.ResultFile }, 10000)
        compare(liveCurve().points, 30)
        compare(plot.shadedRanges("modelWarnings").length, 0)
        modList.nPointsVal = 1000
        modList.pstepVal = 10
        modList.selectedPosition = NaN
        modList.removeallItems()
    }

    // Every method of the kind beside the shown curve at one press, the
    // axes still readable; the caption says what produced the shown points,
    // and snapshots are drawn as curves of their own.
    function test_compareMethodsSnapshotsAndCaption() {
        modList.removeallItems()
        compare(plot.caption, "")
        modList.recalculate()
        tryVerify(function() { return modList.producedBy !== "" }, 10000)
        // It names the observation point the curves are cut at.
        compare(plot.caption.indexOf(modList.producedBy), 0)
        verify(/\nТочка наблюдения: \d+(,\d+)? мм$/.test(plot.caption), plot.caption)
        // The readout lies in the axes, under the caption's row.
        var readout = pageItem("readout")
        tryVerify(function() { return plot.axesRect.y > 10 }, 5000, String(plot.axesRect))
        verify(readout.y >= plot.y + plot.axesRect.y, readout.y)
        verify(readout.x >= plot.x + plot.axesRect.x, readout.x)

        mouseClick(pageItem("compareMethods"))
        function methodCurveCount() {
            var count = 0
            for (var i = 0; i < plot.curves.length; ++i) {
                if (plot.curves[i].key.indexOf("method_") === 0)
                    ++count
            }
            return count
        }
        tryCompare(modList, "comparing", false)
        compare(methodCurveCount(), modList.methodsOfKind(modList.selType).length)
        curveSwitch("method_robinson")
        // At the window's smallest size the switches and the legend leave
        // the axes their height: the page scrolls instead.
        compare(win.width, 740)
        tryVerify(function() { return plot.axesRect.height >= page.minimumAxesHeight }, 5000,
                  String(plot.axesRect))
        verify(pageItem("pageArea").contentHeight > pageItem("pageArea").height)

        modList.saveOne()
        modList.selectedPosition = 0.15
        page = showPage("results.qml")
        plot = pageItem("customPlot")
        curveSwitch("snapshot1")
        modList.selectedPosition = NaN
        modList.clearSnapshots()
        modList.removeallItems()
    }

    // A long comparison runs beside the window, with its row under the page
    // and Stop; a stopped one draws nothing and says so.
    function test_comparisonStops() {
        var frequencies = modList.nPointsVal
        modList.nPointsVal = 100000
        mouseClick(pageItem("compareMethods"))
        var row = find("backgroundRow")
        verify(modList.comparing)
        verify(row.visible)
        mouseClick(find("stopBackground"))
        tryCompare(modList, "comparing", false)
        compare(pageItem("exportMessage").text, "Сравнение методов остановлено")
        compare(row.visible, false)
        for (var i = 0; i < plot.curves.length; ++i)
            verify(plot.curves[i].key.indexOf("method_") !== 0, plot.curves[i].key)
        modList.nPointsVal = frequencies
    }

    // The field choice appears for points with a magnetic SE and names
    // both curves; the power balance joins the chart with its note.
    function test_fieldChoiceAndPowerBalance() {
        var runs = modList.runner
        modList.nPointsVal = 30
        modList.recalculate()
        tryVerify(function() { return !runs.busy }, 10000)
        modList.selectedPosition = 0.15
        var choice = pageItem("fieldChoice")
        tryVerify(function() { return choice.visible })
        choice.currentIndex = 2
        choice.activated(2)
        compare(modList.results.field, 2)
        tryVerify(function() { return plot.curves.length === 2 })
        compare(plot.curves[1].key, "liveMagnetic")
        verify(plot.curves[1].label.indexOf("магнитное поле") >= 0)

        modList.fMaxVal = 5e9
        mouseClick(pageItem("powerBalanceShown"))
        tryVerify(function() { return plot.curves.length === 3 })
        compare(plot.curves[2].key, "powerBalance")
        verify(pageItem("powerBalanceNote").text.indexOf("f60") >= 0)
        mouseClick(pageItem("powerBalanceShown"))
        tryVerify(function() { return plot.curves.length === 2 })

        modList.results.field = 0
        modList.fMaxVal = 1e9
        modList.selectedPosition = NaN
        modList.removeallItems()
        modList.nPointsVal = 1000
    }
    // A sweep over lVal cut across at 100 MHz, then the design question:
    // the answer the command line gives, drawn against the required level
    // on the frequency chart.
    function test_cutAtFrequencyAndDesignQuestion() {
        var runs = modList.runner
        modList.nPointsVal = 30
        modList.secondAxis.name = "lVal"
        modList.secondAxis.from = 0.01
        modList.secondAxis.to = 0.1
        modList.secondAxis.count = 5
        modList.recalculate()
        tryVerify(function() { return !runs.busy }, 10000)
        compare(modList.shownAxisTitle, "lVal, м")

        var cut = pageItem("cutChoice")
        cut.currentIndex = 1
        enter(pageItem("cutFrequency"), "100")
        tryVerify(function() { return plot.curves.length === 1 && plot.curves[0].points === 5 })
        compare(plot.model.xTitle, "lVal, м")
        verify(plot.curves[0].label.indexOf("МГц") > 0)

        mouseClick(pageItem("designShown"))
        enter(pageItem("designRequired"), "40")
        enter(pageItem("designBandLow"), "100")
        enter(pageItem("designBandHigh"), "600")
        compare(modList.designPanel.bandHigh, 6e8)
        mouseClick(pageItem("designAsk"))
        tryVerify(function() { return !modList.designPanel.asking }, 10000)
        verify(modList.designPanel.found)
        verify(pageItem("designAnswer").text.indexOf("lVal = 0,0347013") >= 0)
        verify(pageItem("designDetail").text.indexOf("600") >= 0)
        // Back on the frequency chart, with the level the question asked.
        compare(cut.currentIndex, 0)
        compare(pageItem("thresholdShown").checked, true)
        tryVerify(function() {
            return plot.curves.some(function(curve) { return curve.key === "designAnswer" })
        })

        mouseClick(pageItem("designShown"))
        pageItem("thresholdShown").checked = false
        modList.secondAxis.name = ""
        modList.selectedPosition = NaN
        modList.removeallItems()
        modList.nPointsVal = 1000
    }
}
