import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "numbers.js" as Numbers

// A field of the calculation page, filling its share of the row.  Leaving
// it writes the value to the controller; a text that is not a number goes
// nowhere.  Values that enter the window's estimates refresh them.
TextField {
    property string target
    property bool estimated: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    selectByMouse: true
    // The controller has no change signals: the field reads it once.
    Component.onCompleted: text = String(modList[target])
    onEditingFinished: {
        var value = Numbers.parse(text)
        if (isNaN(value))
            return
        modList[target] = value
        if (estimated)
            rootItem.updateStrings()
    }
}
