import QtQuick 2.9
import QtQuick.Controls 2.2
import Qt.labs.platform 1.0 as Lab
import CustomPlot 1.0
import SfModel 1.0
import "fileurl.js" as FileUrl

Page {
    id: results

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Результаты") + rootItem.emptyString

    // The plot's tools: which curves are drawn, the frequency scale, the
    // required minimum SE, the view and the exports.
    Flow {
        id: tools
        objectName: "plotTools"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        spacing: 6

        Repeater {
            model: customPlot.curves

            CheckBox {
                objectName: "curveSwitch_" + modelData.key
                text: modelData.label
                checked: modelData.shown
                palette.windowText: modelData.colour
                onToggled: customPlot.setCurveShown(modelData.key, checked)
            }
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
        FullwaveCheck {
            plot: customPlot
        }
        Button {
            objectName: "exportButton"
            text: qsTr("Экспорт…") + rootItem.emptyString
            onClicked: exportDialog.open()
        }
    }

    // Dragging, zooming and selection happen inside the plot item; the
    // controller fills it with the curve at the selected point.
    CustomPlotItem {
        id: customPlot
        objectName: "customPlot"
        anchors.top: tools.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        focus: true
        caption: modList.producedBy + rootItem.emptyString
        threshold: thresholdShown.checked && isFinite(thresholdField.value) ? thresholdField.value
                                                                            : NaN
        Component.onCompleted: results.drawShown()
    }

    // The shown curve and the snapshots beside it, at the selected row;
    // drawn again whenever other points are shown or another row chosen.
    function drawShown() {
        modList.callTest(customPlot)
        customPlot.setCurveGroup("snapshot", modList.snapshotCurves())
        results.shadeModelWarnings()
    }

    Connections {
        target: modList.results
        function onPointsReplaced() {
            results.drawShown()
        }
        function onSelectedPositionChanged() {
            results.drawShown()
        }
    }

    // The frequency ranges where the method's model should not be trusted
    // with the current parameters are shaded grey; points read from a file
    // or a difference of snapshots were not made by those parameters.
    function shadeModelWarnings() {
        var ranges = []
        var fromParameters = modList.shown !== ShownResults.ResultFile
                             && modList.shown !== ShownResults.Difference
        var warnings = fromParameters ? modList.modelWarnings : []
        for (var i = 0; i < warnings.length; ++i) {
            if (!warnings[i].wholeSweep)
                ranges.push({ from: warnings[i].from, to: warnings[i].to })
        }
        customPlot.setShadedRanges("modelWarnings", ranges, "#40808080")
    }

    Connections {
        target: modList
        function onParametersChanged() {
            results.shadeModelWarnings()
        }
        function onMethodsCompared(curves, stopped) {
            if (stopped)
                exportMessage.text = qsTr("Сравнение методов остановлено")
            else
                customPlot.setCurveGroup("method_", curves)
        }
    }

    Label {
        objectName: "readout"
        // Clear of the SE axis on the left and of the legend on the right.
        anchors.top: customPlot.top
        anchors.left: customPlot.left
        anchors.topMargin: 8
        anchors.leftMargin: 70
        visible: text !== ""
        padding: 4
        font.pixelSize: 11
        text: customPlot.readout
        background: Rectangle {
            color: "#f0ffffff"
            border.color: "#888"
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

    function exportTo(path) {
        var error = /\.csv$/i.test(path) ? customPlot.exportCurves(path)
                                         : customPlot.exportPlot(path)
        exportMessage.text = error === "" ? "" : qsTr("Не удалось сохранить: ") + error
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
