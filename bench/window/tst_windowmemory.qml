import QtQuick 2.11
import QtTest 1.2
import "../../tests/qml/window"

// The window's memory with one calculated result on screen: a sweep of
// Shi's method (the quickest) of the tag's number of frequencies x 10
// (points: frequencies x 11 observation points), shown on the 3D page, then
// on the 2D page.  Prints the peak and the present resident
// set; measure-window-memory.sh runs one size per process and takes the
// cost of a point from the difference.  A measurement, not a test: run it
// by that script, with QML_XHR_ALLOW_FILE_READ=1.
WindowTestCase {
    name: "WindowMemory"

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function statusLine(key) {
        var request = new XMLHttpRequest()
        request.open("GET", "file:///proc/self/status", false)
        request.send(null)
        var match = new RegExp(key + ":\\s*(\\d+) kB").exec(request.responseText)
        return match ? Number(match[1]) : NaN
    }

    function test_memory_data() {
        return [
            { tag: "0", points: 0 },
            { tag: "10000", points: 10000 },
            { tag: "90000", points: 90000 },
            { tag: "100000", points: 100000 },
            { tag: "300000", points: 300000 },
            { tag: "1000000", points: 1000000 },
            { tag: "3000000", points: 3000000 },
            { tag: "6000000", points: 6000000 },
            { tag: "10000000", points: 10000000 }
        ]
    }

    function test_memory(row) {
        resetWalk()
        click("nextbut")
        click("nextbut")
        compare(win.currentID, 3)
        if (row.points > 0) {
            modList.funcVal = 1
            modList.pstepVal = 10
            modList.nPointsVal = row.points / 10
            mouseClick(pageItem("control"))
            tryVerify(function() { return !modList.runner.busy }, 600000)
            // The surface is made and drawn on the next frames.
            wait(5000)
            click("too1lButton2d")
            wait(5000)
        }
        // pstepVal 10 gives 11 observation points.
        var held = row.points > 0 ? row.points / 10 * 11 : 0
        console.log("points=" + held + " peak_kB=" + statusLine("VmHWM")
                    + " resident_kB=" + statusLine("VmRSS"))
    }
}
