import QtQuick 2.11
import QtTest 1.2
import SfModel 1.0

// The full-wave check on the 2D page with the stand-in solver: the cost
// shown before the run, the curve and its valid band drawn over the
// formula's, the time the solver took, and the same check again from the
// cache.
WindowTestCase {
    name: "FullwaveCheck"

    SignalSpy {
        id: shownSpy
        target: modList
        signalName: "runFinished"
    }

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function calculateSmallSweep() {
        modList.nPointsVal = 20
        modList.pstepVal = 2
        modList.fMinVal = 1e8
        shownSpy.clear()
        modList.recalculate()
        shownSpy.wait(10000)
        compare(modList.shown, ShownResults.Calculation)
        modList.selectedPosition = modList.dVal
    }

    // The dialog of the page shown now (an earlier page's may still wait
    // for deletion).
    property var dialog: null

    function openCheck() {
        showPage("results.qml")
        mouseClick(pageItem("fullwaveCheckButton"))
        dialog = pageItem("fullwaveDialog")
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function inDialog(name) {
        var item = findChild(dialog, name)
        verify(item, "no " + name + " in the dialog")
        return item
    }

    function test_1_costBeforeTheRun() {
        // Nothing calculated: said, and nothing to start.
        openCheck()
        verify(/сначала выполните расчёт/.test(inDialog("fullwaveEstimate").text))
        compare(inDialog("fullwaveStart").enabled, false)
        dialog.close()
        tryCompare(dialog, "visible", false)

        calculateSmallSweep()
        openCheck()
        compare(inDialog("fullwaveInstallHint").visible, false)
        var coarse = inDialog("fullwaveEstimate").text
        verify(/^\d+ ячеек, \d+ шагов по времени, около \d+ (с|мин)$/.test(coarse), coarse)
        mouseClick(inDialog("fullwaveFine"))
        verify(inDialog("fullwaveEstimate").text !== coarse)
        compare(inDialog("fullwaveStart").enabled, true)
        mouseClick(inDialog("fullwaveCoarse"))
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_2_curveOverTheFormula() {
        openCheck()
        mouseClick(inDialog("fullwaveStart"))
        tryCompare(dialog, "visible", false)
        tryVerify(function() { return fullwaveChecker.hasResult }, 20000, fullwaveChecker.failure)
        var plot = pageItem("customPlot")
        var keys = plot.curves.map(function(curve) { return curve.key })
        verify(keys.indexOf("live") >= 0 && keys.indexOf("fullwave") >= 0, keys)
        compare(plot.shadedRanges("fullwaveValid").length, 1)
        var outcome = pageItem("fullwaveOutcome")
        verify(/^openEMS: расчёт занял \d+ с$/.test(outcome.text), outcome.text)

        // The same check again comes from the cache.
        openCheck()
        mouseClick(inDialog("fullwaveStart"))
        tryVerify(function() { return /из кэша/.test(pageItem("fullwaveOutcome").text) })
        // A page shown again draws the kept result.
        plot = showPage("results.qml") && pageItem("customPlot")
        tryVerify(function() {
            return plot.curves.some(function(curve) { return curve.key === "fullwave" })
        })
    }
}
