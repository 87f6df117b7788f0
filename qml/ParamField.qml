import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "numbers.js" as Numbers

// A field of the calculation page, filling its share of the row.  Leaving
// it writes the value to the controller; a text that is not a number goes
// nowhere.  The border tells whether the controller's rules accept the
// page's values (`draft`, the texts as numbers) before they are written.
TextField {
    id: field

    property string target
    property var draft: ({})
    // Why the value cannot be used, in the interface's language; empty when
    // it can.
    readonly property string problem: modList.draftProblem(target, draft) + rootItem.emptyString
    readonly property bool valid: problem === ""

    Layout.fillWidth: true
    Layout.fillHeight: true
    selectByMouse: true
    // The controller has no change signals: the field reads it once.
    Component.onCompleted: text = String(modList[target])
    onEditingFinished: {
        var value = Numbers.parse(text, rootItem.locale)
        if (isNaN(value))
            return
        modList[target] = value
    }

    background: Rectangle {
        implicitWidth: 60
        implicitHeight: 30
        color: "white"
        border.width: field.valid ? (field.activeFocus ? 2 : 1) : 2
        border.color: field.valid ? (field.activeFocus ? "#21be2b" : "#bdbdbd") : "red"
    }
}
