import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0 as Lab
import SfModel 1.0
import "fileurl.js" as FileUrl
import "numbers.js" as Numbers

Page {
    id: page

    // Enclosure kind chosen on the geometry page; it decides the methods
    // and the fields shown.
    readonly property int kind: modList.selType
    readonly property ParameterSet parameters: modList.parameters
    // {index, name} of each method the controller offers for the kind.
    readonly property var methods: modList.methodsOfKind(kind)

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Вычисление") + rootItem.emptyString

    // The reason said under the page, the field being edited first.
    readonly property string problem: Numbers.firstMessage([fMin, fMax, nPoints, pVal, pstepVal, nVal,
                                                            mVal, integralVal, axisFrom, axisTo,
                                                            axisCount])

    // The step field shows when the page opens; the Runge box hides and
    // shows it in turn, since the rule sets its own step.
    property bool stepShown: true

    Component.onCompleted: {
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
    }

    function chooseMethod(entry) {
        parameters.funcVal.value = methods[entry].index
    }

    // A caption over its field; a long one takes two lines.
    component Caption: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 10
        Layout.alignment: Qt.AlignBottom
        wrapMode: Text.Wrap
        font: window.font
    }

    // A number of the second axis' range: written when the edit ends.
    component AxisField: ParamField {
        Layout.fillWidth: true
        Layout.minimumWidth: 60
        font: window.font
    }

    // The field of one parameter, on the pages of the kinds that show it.
    component Field: ParamField {
        visible: parameter !== null && parameter.shownFor(page.kind)
        Layout.preferredWidth: 10
        // Wide enough for the whole number ("3000000000").
        Layout.minimumWidth: Math.max(60, contentWidth + leftPadding + rightPadding + 4)
        font: window.font
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: content.implicitHeight + 28
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: flickable.contentHeight > flickable.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ColumnLayout {
            id: content
            x: 15
            y: 14
            width: flickable.width - 30
            spacing: 6

            Rectangle {
                id: rectangle
                Layout.fillWidth: true
                implicitHeight: groups.implicitHeight + 20
                color: "#cfcfcf"
                border.width: 1

                ColumnLayout {
                    id: groups
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10

                    // The source's frequencies beside the observation points
                    // and the method; one above the other in a narrow window.
                    GridLayout {
                        Layout.fillWidth: true
                        columns: width > window.font.pixelSize * 40 ? 2 : 1
                        columnSpacing: 30
                        rowSpacing: 10

                        GridLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 10
                            columns: 3
                            rowSpacing: 2

                            Caption {
                                Layout.columnSpan: 3
                                font.bold: true
                                text: qsTr("Источник") + rootItem.emptyString
                            }
                            Caption {
                                text: page.parameters.fMinVal.caption + rootItem.emptyString
                            }
                            Caption {
                                text: page.parameters.fMaxVal.caption + rootItem.emptyString
                            }
                            Caption {
                                text: page.parameters.nPointsVal.caption + rootItem.emptyString
                            }
                            Field {
                                id: fMin
                                objectName: "fMin"
                                parameter: page.parameters.fMinVal
                            }
                            Field {
                                id: fMax
                                objectName: "fMax"
                                parameter: page.parameters.fMaxVal
                            }
                            Field {
                                id: nPoints
                                objectName: "nPoints"
                                parameter: page.parameters.nPointsVal
                            }
                            Caption {
                                visible: nVal.visible
                                Layout.topMargin: 8
                                text: page.parameters.nVal.caption + rootItem.emptyString
                            }
                            Caption {
                                visible: mVal.visible
                                Layout.topMargin: 8
                                text: page.parameters.mVal.caption + rootItem.emptyString
                            }
                            Item {
                                visible: nVal.visible
                                Layout.fillWidth: true
                                Layout.preferredWidth: 10
                            }
                            Field {
                                id: nVal
                                objectName: "nVal"
                                parameter: page.parameters.nVal
                            }
                            Field {
                                id: mVal
                                objectName: "mVal"
                                parameter: page.parameters.mVal
                            }
                        }

                        GridLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 10
                            columns: 2
                            rowSpacing: 2

                            Caption {
                                id: text2
                                Layout.columnSpan: 2
                                font.bold: true
                                text: qsTr("Точка наблюдения") + rootItem.emptyString
                            }
                            Caption {
                                text: page.parameters.pVal.caption + rootItem.emptyString
                            }
                            Caption {
                                text: page.parameters.pstepVal.caption + rootItem.emptyString
                            }
                            Field {
                                id: pVal
                                objectName: "pVal"
                                parameter: page.parameters.pVal
                            }
                            Field {
                                id: pstepVal
                                objectName: "pstepVal"
                                // A parameter as the second axis takes the
                                // observation points' place.
                                enabled: modList.secondAxis.name === ""
                                parameter: page.parameters.pstepVal
                            }
                            // The surface's second axis: the observation
                            // points or a parameter the method reads.
                            Caption {
                                Layout.columnSpan: 2
                                Layout.topMargin: 8
                                visible: !fileCheck.checked
                                text: modList.secondAxis.fromField.heading + rootItem.emptyString
                            }
                            ComboBox {
                                id: secondAxisChoice
                                objectName: "secondAxisChoice"
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                visible: !fileCheck.checked
                                font: window.font
                                model: modList.secondAxis.choices
                                textRole: "title"
                                currentIndex: model.findIndex(function(choice) {
                                    return choice.name === modList.secondAxis.name
                                })
                                onActivated: modList.secondAxis.name = model[index].name
                            }
                            RowLayout {
                                Layout.columnSpan: 2
                                visible: !fileCheck.checked && modList.secondAxis.name !== ""
                                Label {
                                    font: window.font
                                    text: axisFrom.parameter.caption + rootItem.emptyString
                                }
                                AxisField {
                                    id: axisFrom
                                    objectName: "secondAxisFrom"
                                    parameter: modList.secondAxis.fromField
                                }
                                Label {
                                    font: window.font
                                    text: axisTo.parameter.caption + rootItem.emptyString
                                }
                                AxisField {
                                    id: axisTo
                                    objectName: "secondAxisTo"
                                    parameter: modList.secondAxis.toField
                                }
                                Label {
                                    font: window.font
                                    text: axisCount.parameter.caption + rootItem.emptyString
                                }
                                AxisField {
                                    id: axisCount
                                    objectName: "secondAxisCount"
                                    parameter: modList.secondAxis.countField
                                }
                            }
                            Caption {
                                id: text10
                                objectName: "text10"
                                Layout.columnSpan: 2
                                Layout.topMargin: 8
                                visible: !fileCheck.checked
                                text: qsTr("Функция") + rootItem.emptyString
                            }
                            // The entries are the authors' names and stay as
                            // they are in every language.
                            ComboBox {
                                id: comboBox
                                objectName: "comboBox"
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                visible: !fileCheck.checked
                                font: window.font
                                model: page.methods
                                textRole: "name"
                                onActivated: page.chooseMethod(index)
                                // A method name can be longer than the box: the
                                // open list is as wide as its longest entry.
                                popup.width: Math.max(width, longestMethod.advanceWidth + leftPadding
                                                      + rightPadding)

                                TextMetrics {
                                    id: longestMethod
                                    font: comboBox.font
                                    text: page.methods.map(function(method) { return method.name })
                                                      .reduce(function(a, b) {
                                                          return a.length >= b.length ? a : b
                                                      }, "")
                                }
                            }
                            Caption {
                                id: text11
                                Layout.columnSpan: 2
                                Layout.topMargin: 8
                                visible: page.parameters.integralVal.shownFor(page.kind)
                                text: page.parameters.integralVal.caption + rootItem.emptyString
                            }
                            Field {
                                id: integralVal
                                objectName: "integralVal"
                                visible: page.stepShown && page.parameters.integralVal.shownFor(page.kind)
                                parameter: page.parameters.integralVal
                            }
                            CheckBox {
                                id: rungeVal
                                objectName: "rungeVal"
                                visible: page.parameters.RungeVal.shownFor(page.kind)
                                font: window.font
                                checked: page.parameters.RungeVal.value
                                text: qsTr("Правило Рунге") + rootItem.emptyString
                                onClicked: {
                                    page.stepShown = !page.stepShown
                                    page.parameters.RungeVal.value = checked
                                }
                            }
                        }
                    }

                    // The data file, its frequency unit and whether it is used.
                    Flow {
                        Layout.fillWidth: true
                        spacing: 10

                        Button {
                            id: fileButton
                            objectName: "fileButton"
                            visible: fileCheck.checked
                            font: window.font
                            text: qsTr("Выбрать файл") + rootItem.emptyString
                            onClicked: fileDialog.open()
                        }
                        // Unit of the frequencies in the data file.
                        ComboBox {
                            id: comboBox2
                            objectName: "comboBox2"
                            font: window.font
                            model: [qsTr("Гц") + rootItem.emptyString, qsTr("МГц") + rootItem.emptyString,
                                    qsTr("ГГц") + rootItem.emptyString]
                            currentIndex: page.parameters.funcValS.value
                            onActivated: page.parameters.funcValS.value = index
                        }
                        CheckBox {
                            id: fileCheck
                            objectName: "fileCheck"
                            font: window.font
                            checked: page.parameters.fileBool.value
                            text: qsTr("Загрузка из файла") + rootItem.emptyString
                            onClicked: page.parameters.fileBool.value = checked
                        }
                    }
                }
            }

            // Why the second axis cannot be computed, and the values the
            // rules refuse, which the run skips.
            Label {
                objectName: "secondAxisProblem"
                Layout.fillWidth: true
                visible: text !== ""
                wrapMode: Text.Wrap
                color: "#b00000"
                font: window.font
                text: modList.secondAxis.problem
            }
            Label {
                objectName: "secondAxisRefused"
                Layout.fillWidth: true
                visible: modList.secondAxis.refused.length > 0
                wrapMode: Text.Wrap
                color: "#a05000"
                font: window.font
                text: modList.secondAxis.refused.join("\n")
            }

            // Where the chosen method's model should not be trusted with these
            // parameters, said before the run.
            ColumnLayout {
                objectName: "modelWarnings"
                Layout.fillWidth: true
                spacing: 2

                Repeater {
                    model: page.parameters.modelWarnings

                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: "#a05000"
                        font: window.font
                        text: "⚠ " + modelData.message
                    }
                }
            }

            // How far the chosen method lies from the full-wave check.
            Label {
                objectName: "methodBias"
                Layout.fillWidth: true
                visible: text !== ""
                wrapMode: Text.Wrap
                font: window.font
                text: page.parameters.methodBias + rootItem.emptyString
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
            page.parameters.file.value = FileUrl.toPath(fileDialog.file)
            close()
        }
        onRejected: {
            console.log("Canceled")
            close()
        }
    }
}
