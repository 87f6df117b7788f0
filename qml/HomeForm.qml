import QtQuick 2.11
import QtQuick.Controls 2.4
import QtQuick.Dialogs 1.3
import QtDataVisualization 1.3
import HZformatter 1.0
import SfModel 1.0
import TaskbarProgress 1.0

Page {
    id: pag

    // The snapshot, colour and timing panels; "Очистить" hides them, the
    // progress bar stays.
    property bool panelsShown: false
    property bool progressShown: false

    width: 700
    height: 450
    title: qsTr("3D отображение") + rootItem.emptyString

    Component.onCompleted: showPanels()

    function showPanels() {
        panelsShown = true
        progressShown = true
    }

    // Every button of the page draws its own text and frame: green while
    // pressed, faded while disabled.
    component PageButton: Button {
        id: button

        property real boxWidth: 20
        property real boxHeight: 20
        property real boxRadius: 1
        property color boxColor: "white"
        readonly property color inkColor: button.down ? "#17a81a" : "#000"

        contentItem: Text {
            text: button.text
            font: button.font
            color: button.inkColor
            opacity: button.enabled ? 1 : 0.3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            implicitWidth: button.boxWidth
            implicitHeight: button.boxHeight
            radius: button.boxRadius
            color: button.boxColor
            opacity: button.enabled ? 1 : 0.3
            border.width: 1
            border.color: button.inkColor
        }
    }

    component WideButton: PageButton {
        boxWidth: 75
        boxHeight: 40
        boxRadius: 2
    }

    SurfaceModel {
        id: myModel
        list: modList
    }

    TaskbarProgress {
        id: tB
        visible: true
        minimum: 0
        maximum: 100
        value: modList.progress
    }

    Item {
        width: window.width
        height: window.height

        Surface3D {
            id: surface
            objectName: "surface"
            width: window.width
            height: window.height
            horizontalAspectRatio: 0.8
            shadowQuality: AbstractGraph3D.ShadowQualityMedium
            locale: Qt.locale(rootItem.locale)
            theme: Theme3D {
                type: Theme3D.ThemeQt
                font: window.font
                labelBackgroundEnabled: false
            }

            axisX: ValueAxis3D {
                formatter: HZformatter {
                    selectedLocale: rootItem.locale
                }
                title: qsTr("Частота, Гц") + rootItem.emptyString
                titleVisible: true
                labelAutoRotation: 15
            }
            axisZ: ValueAxis3D {
                // callTest finds the selected point by these five decimals.
                labelFormat: "%.5f"
                title: qsTr("Точка наблюдения, м") + rootItem.emptyString
                titleVisible: true
                labelAutoRotation: 15
            }
            axisY: ValueAxis3D {
                labelFormat: "%d"
                title: qsTr("ЭЭ, дБ") + rootItem.emptyString
                titleVisible: true
                labelAutoRotation: 90
            }

            Surface3DSeries {
                id: surfaceSeries
                objectName: "surfaceSeries"
                drawMode: Surface3DSeries.DrawSurface
                colorStyle: Theme3D.ColorStyleRangeGradient
                baseGradient: rtb
                flatShadingEnabled: false
                meshSmooth: true
                // The position must stay the fifth word of the label, in
                // every translation: the 2D page cuts its curve there.
                itemLabelFormat: qsTr("ЭЭ в точке (@xLabel, @zLabel м): @yLabel дБ")
                                 + rootItem.emptyString
                dataProxy: ItemModelSurfaceDataProxy {
                    id: surfDatProx
                    itemModel: myModel
                    rowRole: "z"
                    columnRole: "x"
                    yPosRole: "y"
                }
                onItemLabelChanged: modList.selfP = itemLabel
            }
        }

        ColorGradient {
            id: rtb
            ColorGradientStop {
                id: cgs2
                position: 0
                color: "#021cf0"
            }
            ColorGradientStop {
                id: cgs1
                position: 0.5
                color: "#ff1f1f"
            }
        }

        ProgressBar {
            id: prb
            objectName: "prb"
            width: window.width
            visible: pag.progressShown
            value: modList.progress / 100
        }

        Rectangle {
            id: rectangle
            x: 10
            y: 10
            width: 325
            height: 68
            color: "#cfcfcf"
            border.width: 1
        }

        Row {
            x: 15
            y: 23

            WideButton {
                id: control31
                objectName: "control31"
                text: qsTr("Сетка") + rootItem.emptyString
                onClicked: {
                    if (surfaceSeries.drawMode & Surface3DSeries.DrawWireframe)
                        surfaceSeries.drawMode &= ~Surface3DSeries.DrawWireframe
                    else
                        surfaceSeries.drawMode |= Surface3DSeries.DrawWireframe
                }
            }
            WideButton {
                id: control
                objectName: "control"
                text: qsTr("Вычислить") + rootItem.emptyString
                onClicked: {
                    pag.showPanels()
                    modList.recalculate()
                }
            }
            WideButton {
                id: control1
                objectName: "control1"
                text: qsTr("Очистить") + rootItem.emptyString
                onClicked: {
                    pag.panelsShown = false
                    modList.removeallItems()
                }
            }
            WideButton {
                id: control42
                objectName: "control42"
                text: qsTr("Стоп") + rootItem.emptyString
                onClicked: modList.interrupted()
            }
        }

        Rectangle {
            id: rectangle2
            objectName: "rectangle2"
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            // Grows with the panel's texts (longer in a translation, or for a
            // count of many digits) so that they stay on the grey.
            width: Math.max(325, panelRow.width + 20)
            height: 68
            color: "#cfcfcf"
            border.width: 1
            visible: pag.panelsShown
        }

        Row {
            id: panelRow
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 20
            spacing: 7

            Column {
                spacing: 1

                Label {
                    text: ""
                }
                PageButton {
                    id: control2
                    objectName: "control2"
                    visible: pag.panelsShown
                    boxColor: cgs1.color
                    onClicked: colorDialog.visible = true
                }
                PageButton {
                    id: control3
                    objectName: "control3"
                    visible: pag.panelsShown
                    boxColor: cgs2.color
                    onClicked: colorDialog2.visible = true
                }
            }
            Column {
                id: infos
                objectName: "infos"
                spacing: 10
                visible: pag.panelsShown

                Label {
                    id: timeElapsed
                    objectName: "timeElapsed"
                    text: qsTr("Время вычислений: ") + rootItem.emptyString + (modList.time / 1000)
                          + qsTr(" с") + rootItem.emptyString
                }
                Label {
                    id: iterCount
                    objectName: "iterCount"
                    text: qsTr("Кол-во итераций: ") + rootItem.emptyString + modList.iter
                }
            }
            Column {
                id: column11
                objectName: "column11"
                spacing: 10
                visible: pag.panelsShown

                PageButton {
                    id: controlsa1
                    objectName: "controlsa1"
                    text: "1"
                    onClicked: modList.saveOne()
                }
                PageButton {
                    id: controlsa2
                    objectName: "controlsa2"
                    text: "2"
                    onClicked: modList.saveTwo()
                }
            }
            Column {
                id: column12
                objectName: "column12"
                spacing: 10
                visible: pag.panelsShown

                PageButton {
                    id: controlshow1
                    objectName: "controlshow1"
                    text: qsTr("Граф.1") + rootItem.emptyString
                    onClicked: {
                        modList.removeallItems()
                        modList.showOne()
                    }
                }
                PageButton {
                    id: controlshow2
                    objectName: "controlshow2"
                    text: qsTr("Граф.2") + rootItem.emptyString
                    onClicked: {
                        modList.removeallItems()
                        modList.showTwo()
                    }
                }
            }
            PageButton {
                id: compute
                objectName: "compute"
                visible: pag.panelsShown
                text: qsTr("Дельта") + rootItem.emptyString
                onClicked: {
                    modList.removeallItems()
                    modList.differenceBetweenSaves()
                }
            }
        }
    }

    ColorDialog {
        id: colorDialog
        title: qsTr("Выберите цвет") + rootItem.emptyString
        color: cgs1.color
        onAccepted: {
            console.log("You chose: " + colorDialog.color)
            cgs1.color = colorDialog.color
        }
        onRejected: console.log("Canceled")
    }

    ColorDialog {
        id: colorDialog2
        title: qsTr("Выберите цвет") + rootItem.emptyString
        color: cgs2.color
        onAccepted: {
            console.log("You chose: " + colorDialog2.color)
            cgs2.color = colorDialog2.color
        }
        onRejected: console.log("Canceled")
    }
}
