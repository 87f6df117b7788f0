import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "numbers.js" as Numbers

// A dimension field of the geometry page, one share of its row wide.
// Leaving it writes the value to the controller and to the enclosure view
// (500 scene units per metre, counts as they are) and rebuilds the view; a
// text that is not a number goes nowhere.  The border tells whether the
// value agrees with the others, as the controller's rules judge the page's
// values (`draft`, the texts as numbers) before they are written.
TextField {
    id: field

    property string target
    property var view: null
    property string viewTarget
    property bool count: false
    property real share: 1
    property var draft: ({})
    // Why the value cannot be used, in the interface's language; empty when
    // it can.
    readonly property string problem: modList.draftProblem(target, draft) + rootItem.emptyString
    readonly property bool valid: problem === ""

    // Low and at the bottom of its row, clear of the caption above.
    Layout.alignment: Qt.AlignBottom
    topPadding: 3
    bottomPadding: 3
    selectByMouse: true
    // The controller has no change signals: the field reads it once.
    Component.onCompleted: text = String(modList[target])
    onEditingFinished: {
        var value = Numbers.parse(text, rootItem.locale)
        if (isNaN(value))
            return
        modList[target] = value
        if (!view)
            return
        view[viewTarget] = count ? value : (value * 100) * 5
        view.callme()
    }

    background: Rectangle {
        implicitWidth: (field.parent ? field.parent.width : 0) * field.share - 5
        implicitHeight: 25
        color: "transparent"
        border.color: field.valid ? "#21be2b" : "red"
    }
}
