import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import SfModel 1.0

// A text field bound to one Parameter, or to a RangeField of the second
// axis (the same text, problem, message and commit()): it shows the
// parameter's text, hands every edit back so the rules judge it among the
// other fields' texts, and writes the value when the edit ends (a text that
// is no number goes nowhere).  The border shows the rules' verdict.
TextField {
    id: field

    property QtObject parameter
    // The parameter's name, by which the window's tests reach the value.
    readonly property string target: parameter ? parameter.name : ""
    // Why the value cannot be used, in the interface's language; empty when
    // it can.
    readonly property string problem: parameter ? parameter.problem : ""
    readonly property bool valid: problem === ""
    // The problem as the line under the page tells it, naming the field.
    readonly property string message: parameter ? parameter.message : ""
    // The border of an accepted value that is not being edited.
    property color acceptedColour: "#bdbdbd"

    Layout.fillWidth: true
    selectByMouse: true
    // A number longer than the field shows its first digits, not its end,
    // unless it is being typed.
    onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
    onTextChanged: {
        if (!activeFocus)
            cursorPosition = 0
        if (parameter)
            parameter.text = text
    }
    onEditingFinished: if (parameter) parameter.commit()

    // Follows the parameter also after a test or a script wrote the text.
    Binding {
        target: field
        property: "text"
        value: field.parameter ? field.parameter.text : ""
    }

    background: Rectangle {
        implicitWidth: 60
        implicitHeight: 26
        color: "white"
        border.width: field.valid ? (field.activeFocus ? 2 : 1) : 2
        border.color: field.valid ? (field.activeFocus ? "#21be2b" : field.acceptedColour) : "red"
    }
}
