import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0 as Lab
import "fileurl.js" as FileUrl
import "numbers.js" as Numbers

Page {
    id: page

    // Enclosure kind chosen on the geometry page; it decides the methods.
    property int kind
    // {index, name} of each method the controller offers for the kind.
    readonly property var methods: modList.methodsOfKind(kind)

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Вычисление") + rootItem.emptyString

    // The field texts as numbers, as the fields would write them (NaN for a
    // text that is not a number): the controller judges each field's value
    // against the others before it is written.
    readonly property var draft: ({
        fMinVal: Numbers.parse(fMin.text, rootItem.locale),
        fMaxVal: Numbers.parse(fMax.text, rootItem.locale),
        nPointsVal: Numbers.parse(nPoints.text, rootItem.locale),
        nVal: Numbers.parse(nVal.text, rootItem.locale),
        mVal: Numbers.parse(mVal.text, rootItem.locale),
        pVal: Numbers.parse(pVal.text, rootItem.locale),
        pstepVal: Numbers.parse(pstepVal.text, rootItem.locale),
        integralVal: Numbers.parse(integralVal.text, rootItem.locale)
    })
    // The reason said under the page, the field being edited first.
    readonly property string problem: Numbers.firstProblem([fMin, fMax, nPoints, pVal, pstepVal, nVal,
                                                            mVal, integralVal])

    // The controller has no change signals: the page reads it once.
    Component.onCompleted: {
        kind = modList.selType
        var entry = -1
        for (var i = 0; i < methods.length; ++i) {
            if (methods[i].index === modList.funcVal)
                entry = i
        }
        if (entry >= 0) {
            comboBox.currentIndex = entry
        } else {
            // A method of another kind is left over: take this kind's first.
            comboBox.currentIndex = 0
            chooseMethod(0)
        }
        comboBox2.currentIndex = modList.funcValS
        fileCheck.checked = modList.fileBool
        rungeVal.checked = modList.RungeVal
    }

    function chooseMethod(entry) {
        modList.funcVal = methods[entry].index
    }

    component Caption: Text {
        font: window.font
    }

    Rectangle {
        id: rectangle
        x: 15
        y: 14
        width: window.width - 30
        height: window.height > 600 ? window.height / 2.5 : 250
        color: "#cfcfcf"
        border.width: 1
    }

    Caption {
        id: text1
        x: 30
        y: 22
        text: qsTr("Источник") + rootItem.emptyString
    }
    Caption {
        id: text4
        x: 30
        y: 50
        text: qsTr("F min") + rootItem.emptyString
    }
    Caption {
        id: text3
        x: 132
        y: 50
        text: qsTr("F max") + rootItem.emptyString
    }
    Caption {
        id: text5
        x: 234
        y: 50
        text: qsTr("Кол-во точек") + rootItem.emptyString
    }
    Caption {
        id: text6
        x: 30
        y: 119
        visible: page.kind !== 3
        text: qsTr("n") + rootItem.emptyString
    }
    Caption {
        id: text7
        x: 184
        y: 119
        visible: page.kind !== 3
        text: qsTr("m") + rootItem.emptyString
    }
    Caption {
        id: text2
        anchors.right: parent.right
        anchors.rightMargin: 150
        y: 25
        text: qsTr("Точка наблюдения") + rootItem.emptyString
    }
    Caption {
        id: text8
        anchors.right: parent.right
        anchors.rightMargin: 240
        y: 50
        text: qsTr("P") + rootItem.emptyString
    }
    Caption {
        id: text9
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 50
        text: qsTr("Кол-во точек наблюдения") + rootItem.emptyString
    }
    Caption {
        id: text10
        objectName: "text10"
        anchors.right: parent.right
        anchors.rightMargin: 205
        y: 116
        visible: !fileCheck.checked
        text: qsTr("Функция") + rootItem.emptyString
    }
    Caption {
        id: text11
        anchors.right: parent.right
        anchors.rightMargin: 120
        y: 186
        text: qsTr("Шаг интегрирования") + rootItem.emptyString
    }

    RowLayout {
        x: 30
        y: 70
        width: 300
        height: 30

        ParamField {
            id: fMin
            objectName: "fMin"
            target: "fMinVal"
            draft: page.draft
        }
        ParamField {
            id: fMax
            objectName: "fMax"
            target: "fMaxVal"
            draft: page.draft
        }
        ParamField {
            id: nPoints
            objectName: "nPoints"
            target: "nPointsVal"
            draft: page.draft
        }
    }

    RowLayout {
        id: justRow
        x: 30
        y: 139
        width: 300
        height: 30
        visible: page.kind !== 3

        ParamField {
            id: nVal
            objectName: "nVal"
            target: "nVal"
            draft: page.draft
        }
        ParamField {
            id: mVal
            objectName: "mVal"
            target: "mVal"
            draft: page.draft
        }
    }

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 70
        width: 200
        height: 30

        ParamField {
            id: pVal
            objectName: "pVal"
            target: "pVal"
            draft: page.draft
        }
        ParamField {
            id: pstepVal
            objectName: "pstepVal"
            target: "pstepVal"
            draft: page.draft
        }
    }

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 139
        width: 200
        height: 30

        // The entries are the authors' names and stay as they are in every
        // language.
        ComboBox {
            id: comboBox
            objectName: "comboBox"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !fileCheck.checked
            model: page.methods
            textRole: "name"
            onActivated: page.chooseMethod(index)
            // A method name can be longer than the box: the open list is as
            // wide as its longest entry.
            popup.width: Math.max(width, longestMethod.advanceWidth + leftPadding + rightPadding)

            TextMetrics {
                id: longestMethod
                font: comboBox.font
                text: page.methods.map(function(method) { return method.name })
                                  .reduce(function(a, b) { return a.length >= b.length ? a : b }, "")
            }
        }
    }

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 210
        width: 200
        height: 30

        // The box keeps its whole text; the field takes what is left.
        ParamField {
            id: integralVal
            objectName: "integralVal"
            target: "integralVal"
            draft: page.draft
        }
        CheckBox {
            id: rungeVal
            objectName: "rungeVal"
            text: qsTr("Правило Рунге") + rootItem.emptyString
            // The Runge rule sets its own step, so the box hides the field.
            onClicked: {
                integralVal.visible = !integralVal.visible
                modList.RungeVal = checked
            }
        }
    }

    CheckBox {
        id: fileCheck
        objectName: "fileCheck"
        x: 235
        y: 189
        text: qsTr("Загрузка из файла") + rootItem.emptyString
        onClicked: modList.fileBool = checked
    }

    Button {
        id: fileButton
        objectName: "fileButton"
        x: 30
        y: 189
        visible: fileCheck.checked
        text: qsTr("Выбрать файл") + rootItem.emptyString
        onClicked: fileDialog.open()
    }

    // Unit of the frequencies in the data file.
    ComboBox {
        id: comboBox2
        objectName: "comboBox2"
        x: 150
        y: 189
        width: 80
        model: [qsTr("Гц") + rootItem.emptyString, qsTr("МГц") + rootItem.emptyString,
                qsTr("ГГц") + rootItem.emptyString]
        onActivated: modList.funcValS = index
    }

    // Where the chosen method's model should not be trusted with these
    // parameters, said before the run.
    Column {
        objectName: "modelWarnings"
        x: rectangle.x
        y: rectangle.y + rectangle.height + 6
        width: rectangle.width
        spacing: 2

        Repeater {
            model: modList.modelWarnings

            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: "#a05000"
                text: "⚠ " + modelData.message
            }
        }
    }

    Lab.FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        title: qsTr("Выберите файл") + rootItem.emptyString
        folder: Lab.StandardPaths.standardLocations(Lab.StandardPaths.HomeLocation)[0]
        onAccepted: {
            console.log("You chose: " + fileDialog.file)
            modList.file = FileUrl.toPath(fileDialog.file)
            close()
        }
        onRejected: {
            console.log("Canceled")
            close()
        }
    }
}
