import QtQuick 2.15

// Turns the pointer and keyboard input over its area into signals, in the
// item's pixels.  The pointer is tracked also when no button is held.
Item {
    id: ctrlEventSource

    property alias cursorShape: inputArea.cursorShape

    signal mouseMove(int x, int y)
    signal mouseDown(int x, int y, int buttons)
    signal mouseUp(int x, int y)
    // Wheel angle deltas in eighths of a degree, 120 per notch.
    signal mouseWheel(int x, int y)
    signal mouseIn()
    signal mouseOut()
    signal keyDown(var event)
    signal keyUp(var event)

    Keys.onPressed: ctrlEventSource.keyDown(event)
    Keys.onReleased: ctrlEventSource.keyUp(event)

    MouseArea {
        id: inputArea
        objectName: "inputArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onPositionChanged: ctrlEventSource.mouseMove(mouse.x, mouse.y)
        onPressed: ctrlEventSource.mouseDown(mouse.x, mouse.y, mouse.buttons)
        onReleased: ctrlEventSource.mouseUp(mouse.x, mouse.y)
        onWheel: ctrlEventSource.mouseWheel(wheel.angleDelta.x, wheel.angleDelta.y)
        onEntered: ctrlEventSource.mouseIn()
        onExited: ctrlEventSource.mouseOut()
    }
}
