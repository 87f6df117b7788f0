import QtQuick 2.11
import QtQuick.Controls 2.4
import QtQuick.Layouts 1.11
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

    readonly property color keptColour: "#d8d8d8"
    readonly property color shownColour: "#b5e8b7"

    // A run is under way while the controller reports progress; the runner
    // extrapolates the remaining time from the time the run has taken.  A
    // file being read or methods being compared have the footer's bar.
    readonly property bool running: modList.progress > 0 && modList.reading === ""
                                    && !modList.comparing
    readonly property real remainingMs: modList.runner.timeLeft >= 0 ? modList.runner.timeLeft * 1000
                                                                    : -1

    function shownText(shown) {
        switch (shown) {
        case ShownResults.Calculation:
            return qsTr("На экране: последний расчёт")
        case ShownResults.SnapshotOne:
            return qsTr("На экране: снимок 1")
        case ShownResults.SnapshotTwo:
            return qsTr("На экране: снимок 2")
        case ShownResults.Difference:
            return qsTr("На экране: разность снимков 1 − 2")
        case ShownResults.ResultFile:
            return qsTr("На экране: результаты из файла")
        }
        return qsTr("На экране нет результатов")
    }

    function durationText(ms) {
        var seconds = Math.ceil(ms / 1000)
        if (seconds < 60)
            return qsTr("%1 с").arg(seconds)
        var minutes = Math.floor(seconds / 60)
        if (minutes < 60)
            return qsTr("%1 мин %2 с").arg(minutes).arg(seconds % 60)
        return qsTr("%1 ч %2 мин").arg(Math.floor(minutes / 60)).arg(minutes % 60)
    }

    function progressText(percent, remaining) {
        var done = qsTr("%1 %").arg(Math.floor(percent))
        if (remaining < 0)
            return done
        return done + qsTr(", осталось около %1").arg(durationText(remaining))
    }

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("3D отображение") + rootItem.emptyString

    Component.onCompleted: showPanels()

    // A run with values the rules refuse would draw nonsense or take the
    // window down (a range with fMinVal above fMaxVal did): it does not
    // start, and the line under the page says why.
    property bool runRefused: false
    readonly property string problem: runRefused && modList.parameters.problems.length > 0
                                      ? qsTr("Расчёт не начат: %1").arg(modList.parameters.problems[0].message)
                                        + rootItem.emptyString
                                      : ""

    function calculate() {
        runRefused = modList.parameters.problems.length > 0
        if (runRefused)
            return
        showPanels()
        modList.recalculate()
    }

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

    // The surface fills the page below the panels.
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: panelsArea.bottom
        anchors.bottom: parent.bottom

        Surface3D {
            id: surface
            objectName: "surface"
            anchors.fill: parent
            horizontalAspectRatio: 0.8
            shadowQuality: AbstractGraph3D.ShadowQualityMedium
            // From above the front corner: the surface's relief shows, not
            // only its edge.
            scene.activeCamera.cameraPreset: Camera3D.CameraPresetIsometricRightHigh
            // The whole surface and its axes' labels within the page.
            scene.activeCamera.zoomLevel: 80
            locale: Qt.locale(rootItem.locale)
            theme: Theme3D {
                type: Theme3D.ThemeQt
                font: window.font
                labelBackgroundEnabled: false
            }

            // Both horizontal axes tick at round values in the language's
            // notation; the frequencies in the unit the 2D plot reads them in.
            axisX: ValueAxis3D {
                formatter: HZformatter {
                    id: frequencyLabels
                    selectedLocale: rootItem.locale
                }
                title: frequencyLabels.axisTitle(surface.axisX.min, surface.axisX.max)
                       + rootItem.emptyString
                titleVisible: true
                labelAutoRotation: 15
            }
            axisZ: ValueAxis3D {
                formatter: RoundTicksFormatter {
                    selectedLocale: rootItem.locale
                }
                labelFormat: "%.5f"
                // The observation point or the parameter the sweep varied.
                title: modList.shownAxisTitle + rootItem.emptyString
                titleVisible: true
                labelAutoRotation: 15
            }
            axisY: ValueAxis3D {
                labelFormat: "%d"
                // Whole decibels: an empty graph's default -1..1 in five
                // segments would read "1, 0, 0, 0, 0, -1".
                segmentCount: surfDatProx.rowCount > 0 ? 5 : 2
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
                // The scene's own label is hard to read over the surface; the
                // value is said under the panels instead.
                itemLabelVisible: false
                // The label is for reading only; the 2D page cuts its curve
                // at the selected row's position.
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
                // A row is one observation point; its category is the
                // position as the model holds it.
                onSelectedPointChanged: {
                    if (selectedPoint.x >= 0 && selectedPoint.x < surfDatProx.rowCategories.length)
                        modList.selectedPosition = Number(surfDatProx.rowCategories[selectedPoint.x])
                }
            }
        }

        // What the surface's colours mean: its gradient over the SE axis,
        // the highest SE on top.
        Column {
            objectName: "colourBar"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: surfDatProx.rowCount > 0
            spacing: 2

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("ЭЭ, дБ") + rootItem.emptyString
            }
            Label {
                objectName: "colourBarHigh"
                anchors.horizontalCenter: parent.horizontalCenter
                text: rootItem.decimal(surface.axisY.max, 3)
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 14
                height: Math.max(40, Math.min(160, surface.height * 0.4))
                border.width: 1
                border.color: "#666666"
                // The stops of the surface's gradient, from its top down.
                gradient: Gradient {
                    GradientStop { position: 0; color: cgs1.color }
                    GradientStop { position: 1 - cgs1.position; color: cgs1.color }
                    GradientStop { position: 1 - cgs2.position; color: cgs2.color }
                }
            }
            Label {
                objectName: "colourBarLow"
                anchors.horizontalCenter: parent.horizontalCenter
                text: rootItem.decimal(surface.axisY.min, 3)
            }
        }

        ColorGradient {
            id: rtb
            ColorGradientStop {
                id: cgs2
                position: 0
                color: window.surfaceLowColour
            }
            ColorGradientStop {
                id: cgs1
                position: 0.5
                color: window.surfaceHighColour
            }
        }
    }

    // The run buttons, the snapshot panel and what the surface shows, above
    // the surface so that they never cover it.
    ColumnLayout {
        id: panelsArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 6

        Flow {
            Layout.fillWidth: true
            spacing: 10

            Rectangle {
                id: rectangle
                objectName: "rectangle"
                width: runButtons.width + 10
                height: Math.max(68, runButtons.height + 20)
                color: "#cfcfcf"
                border.width: 1

                Row {
                    id: runButtons
                    x: 5
                    anchors.verticalCenter: parent.verticalCenter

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
                        onClicked: pag.calculate()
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
            }

            // Beside the run buttons when the page is wide enough for both,
            // otherwise below them.
            Rectangle {
                id: rectangle2
                objectName: "rectangle2"
                width: Math.max(325, panelRow.width + 30)
                height: Math.max(68, panelRow.height + 20)
                color: "#cfcfcf"
                border.width: 1
                visible: pag.panelsShown

                Row {
                    id: panelRow
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 7

                    Column {
                        spacing: 1
                        anchors.verticalCenter: parent.verticalCenter

                        PageButton {
                            id: control2
                            objectName: "control2"
                            boxColor: cgs1.color
                            onClicked: colorDialog.visible = true
                        }
                        PageButton {
                            id: control3
                            objectName: "control3"
                            boxColor: cgs2.color
                            onClicked: colorDialog2.visible = true
                        }
                    }
                    Column {
                        id: infos
                        objectName: "infos"
                        spacing: 10
                        anchors.verticalCenter: parent.verticalCenter

                        Label {
                            id: timeElapsed
                            objectName: "timeElapsed"
                            text: qsTr("Время вычислений: ") + rootItem.emptyString
                                  + rootItem.decimal(modList.time / 1000, 3) + qsTr(" с")
                        }
                        Label {
                            id: iterCount
                            objectName: "iterCount"
                            text: qsTr("Кол-во итераций: ") + rootItem.emptyString
                                  + rootItem.count(modList.iter)
                        }
                    }
                    // "1" and "2" keep what is on screen; a kept snapshot shows
                    // its button filled.
                    Column {
                        id: column11
                        objectName: "column11"
                        spacing: 10
                        anchors.verticalCenter: parent.verticalCenter

                        PageButton {
                            id: controlsa1
                            objectName: "controlsa1"
                            text: "1"
                            boxColor: modList.hasSnapshotOne ? pag.keptColour : "white"
                            onClicked: modList.saveOne()
                        }
                        PageButton {
                            id: controlsa2
                            objectName: "controlsa2"
                            text: "2"
                            boxColor: modList.hasSnapshotTwo ? pag.keptColour : "white"
                            onClicked: modList.saveTwo()
                        }
                    }
                    // The button of what is on screen is lit.
                    Column {
                        id: column12
                        objectName: "column12"
                        spacing: 10
                        anchors.verticalCenter: parent.verticalCenter

                        PageButton {
                            id: controlshow1
                            objectName: "controlshow1"
                            text: qsTr("Граф.1") + rootItem.emptyString
                            enabled: modList.hasSnapshotOne
                            boxColor: modList.shown === ShownResults.SnapshotOne ? pag.shownColour : "white"
                            onClicked: modList.showOne()
                        }
                        PageButton {
                            id: controlshow2
                            objectName: "controlshow2"
                            text: qsTr("Граф.2") + rootItem.emptyString
                            enabled: modList.hasSnapshotTwo
                            boxColor: modList.shown === ShownResults.SnapshotTwo ? pag.shownColour : "white"
                            onClicked: modList.showTwo()
                        }
                    }
                    Column {
                        spacing: 10
                        anchors.verticalCenter: parent.verticalCenter

                        PageButton {
                            id: compute
                            objectName: "compute"
                            text: qsTr("Дельта") + rootItem.emptyString
                            enabled: modList.hasSnapshotOne && modList.hasSnapshotTwo
                            boxColor: modList.shown === ShownResults.Difference ? pag.shownColour : "white"
                            onClicked: modList.differenceBetweenSaves()
                        }
                        PageButton {
                            id: forgetSnapshots
                            objectName: "forgetSnapshots"
                            text: qsTr("Сброс") + rootItem.emptyString
                            enabled: modList.hasSnapshotOne || modList.hasSnapshotTwo
                            onClicked: modList.clearSnapshots()
                        }
                    }
                }
            }
        }

        // Under the panels: what the surface shows, and how far a run is.
        Column {
            id: statusColumn
            Layout.fillWidth: true
            spacing: 4

            StatusLabel {
                objectName: "shownLabel"
                elide: Text.ElideRight
                text: pag.shownText(modList.shown) + rootItem.emptyString
            }
            StatusLabel {
                objectName: "producedByLabel"
                visible: text !== ""
                wrapMode: Text.Wrap
                font.pixelSize: window.font.pixelSize * 0.9
                text: modList.producedBy + rootItem.emptyString
            }
            // The surface's own label of the picked point, rounded as its
            // axes are, and beside it the point's exact values.
            Row {
                width: parent.width
                spacing: 12
                visible: selectedValue.text !== ""

                StatusLabel {
                    id: selectedValue
                    objectName: "selectedValue"
                    width: Math.min(implicitWidth, parent.width)
                    elide: Text.ElideRight
                    font.bold: true
                    text: surfaceSeries.itemLabel
                }
                StatusLabel {
                    objectName: "pickedValues"
                    width: Math.min(implicitWidth, parent.width - selectedValue.width - parent.spacing)
                    elide: Text.ElideRight
                    text: frequencyLabels.pointText(surfDatProx, surfaceSeries.selectedPoint,
                                                   modList.shownAxisName)
                          + rootItem.emptyString
                }
            }
            ProgressBar {
                id: prb
                objectName: "prb"
                width: parent.width
                height: 18
                visible: pag.progressShown && pag.running
                value: modList.progress / 100

                // On a light ground of its own, readable over the filled
                // part of the bar as over the empty one.
                Label {
                    objectName: "progressText"
                    anchors.centerIn: parent
                    leftPadding: 4
                    rightPadding: 4
                    text: pag.progressText(modList.progress, pag.remainingMs) + rootItem.emptyString
                    background: Rectangle {
                        color: "#e6ffffff"
                        radius: 3
                    }
                }
            }
        }
    }

    ColorDialog {
        id: colorDialog
        objectName: "highColourDialog"
        title: qsTr("Выберите цвет") + rootItem.emptyString
        color: cgs1.color
        onAccepted: {
            console.log("You chose: " + colorDialog.color)
            window.surfaceHighColour = colorDialog.color
        }
        onRejected: console.log("Canceled")
    }

    ColorDialog {
        id: colorDialog2
        title: qsTr("Выберите цвет") + rootItem.emptyString
        color: cgs2.color
        onAccepted: {
            console.log("You chose: " + colorDialog2.color)
            window.surfaceLowColour = colorDialog2.color
        }
        onRejected: console.log("Canceled")
    }

    // A line under the panels, readable over the surface behind it.
    component StatusLabel: Label {
        width: parent.width
        background: Rectangle {
            color: "#d9ffffff"
        }
    }
}
