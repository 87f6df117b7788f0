import QtQuick 2.9
import QtQuick.Controls 2.4
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0 as Lab
import CustomPlot 1.0
import SfModel 1.0
import "fileurl.js" as FileUrl

Page {
    id: results

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Результаты") + rootItem.emptyString

    // The tools above the plot wrap into rows; where they leave the axes
    // too little height (a narrow window, many curves and their legend) the
    // page scrolls by its bar, and a drag in the plot still pans the plot.
    readonly property int minimumAxesHeight: 110
    // What the plot item draws beside its axes: caption, tick labels, legend.
    property real plotFrameHeight: 0

    Flickable {
        id: pageArea
        objectName: "pageArea"
        anchors.fill: parent
        // Room for the bar, so that it is never under the plot's drag.
        contentWidth: width - (pageBar.visible ? pageBar.width : 0)
        contentHeight: customPlot.y + customPlot.height
        interactive: false
        clip: true
        ScrollBar.vertical: ScrollBar {
            id: pageBar
            policy: pageArea.contentHeight > pageArea.height ? ScrollBar.AlwaysOn
                                                              : ScrollBar.AlwaysOff
        }

        // The plot's tools: which curves are drawn, the frequency scale, the
        // required minimum SE, the view and the exports.
        Flow {
            id: tools
            objectName: "plotTools"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 4
            spacing: 6

            // A switch for every curve; the shaded bands have none.
            Repeater {
                model: customPlot.model

                CheckBox {
                    objectName: "curveSwitch_" + model.key
                    visible: !model.band
                    text: model.label
                    checked: model.shown
                    palette.windowText: model.colour
                    onToggled: model.shown = checked
                }
            }
            // Which field's SE the curves (and the 3D surface) show; only
            // points that hold a magnetic SE offer the choice.
            ComboBox {
                objectName: "fieldChoice"
                visible: modList.results.hasMagnetic
                width: 190
                model: [0, 1, 2].map(function(field) {
                    return modList.results.fieldName(field) + rootItem.emptyString
                })
                currentIndex: modList.results.field
                onActivated: modList.results.field = index
            }
            // Reference curves beside the point's: the box's average SE by
            // power balance, the handbook rules of thumb.
            CheckBox {
                objectName: "powerBalanceShown"
                text: qsTr("Баланс мощности") + rootItem.emptyString
                checked: modList.referenceCurves.powerBalance
                onToggled: modList.referenceCurves.powerBalance = checked
            }
            CheckBox {
                objectName: "rulesOfThumbShown"
                text: qsTr("Правила оценки") + rootItem.emptyString
                checked: modList.referenceCurves.rulesOfThumb
                onToggled: modList.referenceCurves.rulesOfThumb = checked
            }
            // SE against frequency at the selected row, or against the second
            // axis (the observation point or the varied parameter) at one
            // frequency.
            ComboBox {
                id: cutChoice
                objectName: "cutChoice"
                width: 260
                model: [qsTr("ЭЭ от частоты") + rootItem.emptyString,
                        qsTr("ЭЭ от: %1").arg(modList.shownAxisTitle) + rootItem.emptyString]
            }
            Label {
                visible: cutChoice.currentIndex === 1
                height: cutChoice.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("на частоте, МГц:") + rootItem.emptyString
            }
            TextField {
                id: cutFrequencyField
                objectName: "cutFrequency"
                visible: cutChoice.currentIndex === 1
                width: 80
                text: "100"
                readonly property real value: Number(text.trim().replace(",", "."))
            }
            CheckBox {
                id: logScale
                objectName: "logScale"
                text: qsTr("Лог. шкала частот") + rootItem.emptyString
                checked: customPlot.logFrequency
                onToggled: customPlot.logFrequency = checked
            }
            CheckBox {
                id: thresholdShown
                objectName: "thresholdShown"
                text: qsTr("Требуемая ЭЭ, дБ:") + rootItem.emptyString
            }
            TextField {
                id: thresholdField
                objectName: "thresholdField"
                width: 56
                text: "40"
                enabled: thresholdShown.checked
                // A decimal comma or point, whatever the language.
                readonly property real value: text.trim() === "" ? NaN : Number(text.trim().replace(",", "."))
            }
            Button {
                objectName: "compareMethods"
                text: qsTr("Сравнить методы") + rootItem.emptyString
                enabled: !modList.comparing
                onClicked: {
                    exportMessage.text = modList.comparisonProblem()
                    modList.compareMethods()
                }
            }
            Button {
                objectName: "resetView"
                text: qsTr("Исходный вид") + rootItem.emptyString
                onClicked: customPlot.resetView()
            }
            FullwaveCheck {}
            Label {
                objectName: "powerBalanceNote"
                visible: text !== ""
                width: Math.min(implicitWidth, tools.width)
                wrapMode: Text.WordWrap
                color: "#8a4b00"
                text: modList.referenceCurves.note
            }
            Label {
                objectName: "methodBiasNote"
                visible: text !== ""
                width: Math.min(implicitWidth, tools.width)
                wrapMode: Text.WordWrap
                text: modList.results.methodBias + rootItem.emptyString
            }
            Button {
                objectName: "exportButton"
                text: qsTr("Экспорт…") + rootItem.emptyString
                onClicked: exportSizeDialog.open()
            }
            CheckBox {
                id: designShown
                objectName: "designShown"
                text: qsTr("Вопрос проектирования") + rootItem.emptyString
            }
        }

        // The design question: the largest or smallest value of a parameter
        // that keeps the SE at or above the required level over a band.
        Flow {
            id: designRow
            objectName: "designPanel"
            readonly property DesignPanel panel: modList.designPanel
            anchors.top: tools.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 4
            spacing: 6
            visible: designShown.checked
            height: visible ? implicitHeight : 0

            ComboBox {
                id: designBound
                objectName: "designBound"
                width: 140
                model: [qsTr("Наибольшее") + rootItem.emptyString,
                        qsTr("Наименьшее") + rootItem.emptyString]
                currentIndex: designRow.panel.largest ? 0 : 1
                onActivated: designRow.panel.largest = index === 0
            }
            ComboBox {
                id: designName
                objectName: "designName"
                width: 150
                model: designRow.panel.choices
                textRole: "title"
                currentIndex: model.findIndex(function(choice) {
                    return choice.name === designRow.panel.name
                })
                onActivated: designRow.panel.name = model[index].name
            }
            Label {
                height: designName.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("при ЭЭ ≥") + rootItem.emptyString
            }
            DesignField {
                objectName: "designRequired"
                number: designRow.panel.requiredSE
                onEntered: designRow.panel.requiredSE = value
            }
            Label {
                height: designName.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("дБ в полосе от") + rootItem.emptyString
            }
            DesignField {
                objectName: "designBandLow"
                number: designRow.panel.bandLow / 1e6
                onEntered: designRow.panel.bandLow = value * 1e6
            }
            Label {
                height: designName.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("до") + rootItem.emptyString
            }
            DesignField {
                objectName: "designBandHigh"
                number: designRow.panel.bandHigh / 1e6
                onEntered: designRow.panel.bandHigh = value * 1e6
            }
            Label {
                height: designName.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("МГц") + rootItem.emptyString
            }
            Button {
                objectName: "designAsk"
                text: designRow.panel.asking ? qsTr("Стоп") + rootItem.emptyString
                                             : qsTr("Найти") + rootItem.emptyString
                onClicked: designRow.panel.asking ? designRow.panel.stop() : designRow.panel.ask()
            }
            Label {
                objectName: "designAnswer"
                width: Math.min(implicitWidth, designRow.width)
                height: Math.max(implicitHeight, designName.height)
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.bold: true
                text: designRow.panel.answer
            }
            Label {
                objectName: "designDetail"
                width: Math.min(implicitWidth, designRow.width)
                wrapMode: Text.WordWrap
                text: designRow.panel.detail
            }
        }

        // Dragging, zooming and selection happen inside the plot item; it draws
        // the controller's curves, the shown one cut at the selected point.
        CustomPlotItem {
            id: customPlot
            objectName: "customPlot"
            anchors.top: designRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: Math.max(results.plotFrameHeight + results.minimumAxesHeight,
                            pageArea.height - y)
            onAxesRectChanged: results.plotFrameHeight = height - axesRect.height
            focus: true
            caption: modList.curveCaption + rootItem.emptyString
            model: cutChoice.currentIndex === 1 ? modList.frequencyCut : modList.plotCurves
        }

        Label {
            objectName: "readout"
            // In the axes' corner: clear of the header above them, the SE axis
            // on the left and the legend below.
            x: customPlot.x + customPlot.axesRect.x + 6
            y: customPlot.y + customPlot.axesRect.y + 6
            visible: text !== ""
            padding: 4
            font.pixelSize: 11
            text: customPlot.readout
            background: Rectangle {
                color: "#f0ffffff"
                border.color: "#888"
            }
        }
    }

    // A number of the design question, written when the edit ends; a
    // decimal comma or point.
    component DesignField: TextField {
        property real number
        signal entered(real value)
        width: 70
        selectByMouse: true
        text: String(Number(number.toPrecision(6)))
        onEditingFinished: {
            var value = Number(text.trim().replace(",", "."))
            if (text.trim() !== "" && isFinite(value))
                entered(value)
        }
    }

    // The answer is drawn against the required level, on the frequency
    // chart.
    Connections {
        target: modList.designPanel
        function onAnswerChanged() {
            if (!modList.designPanel.found)
                return
            thresholdField.text = String(modList.designPanel.requiredSE)
            thresholdShown.checked = true
            cutChoice.currentIndex = 0
        }
    }


    // The required SE is a line and bands of the chart's model.
    Binding {
        target: modList.plotCurves
        property: "requiredSE"
        value: thresholdShown.checked && isFinite(thresholdField.value) ? thresholdField.value
                                                                        : NaN
    }
    Binding {
        target: modList.frequencyCut
        property: "requiredSE"
        value: thresholdShown.checked && isFinite(thresholdField.value) ? thresholdField.value
                                                                        : NaN
    }
    Binding {
        target: modList
        property: "cutFrequency"
        value: cutChoice.currentIndex === 1 && cutFrequencyField.text.trim() !== ""
               && isFinite(cutFrequencyField.value) ? cutFrequencyField.value * 1e6 : NaN
    }

    Connections {
        target: modList
        function onMethodsCompared(stopped) {
            if (stopped)
                exportMessage.text = qsTr("Сравнение методов остановлено")
        }
    }


    Label {
        id: exportMessage
        objectName: "exportMessage"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 4
        color: "#b00000"
    }

    // The size of an exported plot, chosen before the file; none is the
    // plot's size on screen.
    property int exportWidth: 0
    property int exportHeight: 0
    property real exportScale: 1

    function exportTo(path) {
        var error = /\.csv$/i.test(path)
                ? customPlot.exportCurves(path)
                : customPlot.exportPlot(path, exportWidth, exportHeight, exportScale)
        exportMessage.text = error === "" ? "" : qsTr("Не удалось сохранить: ") + error
    }

    // The picture's size in pixels (PNG) or points (SVG, PDF), and the
    // PNG's scale for print; then the file.
    Dialog {
        id: exportSizeDialog
        objectName: "exportSizeDialog"
        anchors.centerIn: parent
        modal: true
        title: qsTr("Размер графика") + rootItem.emptyString
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAboutToShow: {
            exportSizeDialog.standardButton(Dialog.Ok).text = qsTr("Далее…")
            exportSizeDialog.standardButton(Dialog.Cancel).text = qsTr("Отмена")
            widthField.value = results.exportWidth > 0 ? results.exportWidth : Math.round(customPlot.width)
            heightField.value = results.exportHeight > 0 ? results.exportHeight : Math.round(customPlot.height)
        }
        onAccepted: {
            results.exportWidth = widthField.value
            results.exportHeight = heightField.value
            results.exportScale = scaleField.currentIndex + 1
            exportDialog.open()
        }

        GridLayout {
            columns: 2
            columnSpacing: 10

            Label {
                text: qsTr("Ширина (пикс., пт):") + rootItem.emptyString
            }
            SpinBox {
                id: widthField
                objectName: "exportWidth"
                from: 100
                to: 10000
                stepSize: 10
                editable: true
            }
            Label {
                text: qsTr("Высота (пикс., пт):") + rootItem.emptyString
            }
            SpinBox {
                id: heightField
                objectName: "exportHeight"
                from: 100
                to: 10000
                stepSize: 10
                editable: true
            }
            Label {
                text: qsTr("Масштаб PNG:") + rootItem.emptyString
            }
            ComboBox {
                id: scaleField
                objectName: "exportScale"
                model: ["1×", "2×", "3×", "4×"]
            }
        }
    }

    Lab.FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Экспорт графика") + rootItem.emptyString
        fileMode: Lab.FileDialog.SaveFile
        nameFilters: ["PNG (*.png)", "SVG (*.svg)", "PDF (*.pdf)", "CSV (*.csv)"]
        defaultSuffix: ["png", "svg", "pdf", "csv"][Math.max(0, selectedNameFilter.index)]
        folder: Lab.StandardPaths.standardLocations(Lab.StandardPaths.DocumentsLocation)[0]
        onAccepted: results.exportTo(FileUrl.toPath(exportDialog.file))
    }
}
