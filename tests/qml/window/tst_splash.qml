import QtQuick 2.11
import QtTest 1.2

WindowTestCase {
    name: "Splash"

    function cleanup() {
        closeWindow()
    }

    function test_timing() {
        var started = Date.now()
        win = Qt.createComponent("qrc:/main.qml").createObject(null)
        var splash = find("splash")
        var toolBar = find("toolBar")
        compare(win.width, 740)
        compare(win.height, 530)
        verify(win.flags & Qt.FramelessWindowHint)
        verify(splash.visible)
        verify(!toolBar.visible)
        // The footer is there under the splash from the start.
        verify(find("nextbut").visible)

        tryVerify(function() { return splash.opacity < 1 }, 3000)
        verify(Date.now() - started >= 950, "the splash fades after a second")
        tryCompare(toolBar, "visible", true, 5000)
        verify(Date.now() - started >= 1950, "the tool bar waits two seconds")
        compare(win.flags & Qt.FramelessWindowHint, 0)
        tryCompare(splash, "visible", false, 2000)
    }
}
