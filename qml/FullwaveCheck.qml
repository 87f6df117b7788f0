import QtQuick 2.9
import QtQuick.Controls 2.3

// The full-wave check of the shown calculation on the 2D page: the action,
// the preset chosen with the run's cost shown first, the run's progress,
// time left and Cancel, and what came of it.  The checker puts the curve
// among the 2D page's curves and keeps the result with the points.
Row {
    id: check

    spacing: 6

    function duration(seconds) {
        return seconds < 90 ? qsTr("%1 с").arg(Math.round(seconds))
                            : qsTr("%1 мин").arg(Math.round(seconds / 60))
    }

    Button {
        objectName: "fullwaveCheckButton"
        text: qsTr("Полноволновая проверка") + rootItem.emptyString
        enabled: !fullwaveChecker.running
        onClicked: presetDialog.open()
    }

    ProgressBar {
        objectName: "fullwaveProgress"
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        visible: fullwaveChecker.running
        value: fullwaveChecker.progress
    }
    Label {
        objectName: "fullwaveTimeLeft"
        anchors.verticalCenter: parent.verticalCenter
        visible: fullwaveChecker.running
        text: (fullwaveChecker.secondsLeft < 0
               ? qsTr("openEMS считает…")
               : qsTr("осталось %1").arg(check.duration(fullwaveChecker.secondsLeft)))
              + rootItem.emptyString
    }
    Button {
        objectName: "fullwaveCancel"
        visible: fullwaveChecker.running
        text: qsTr("Отмена") + rootItem.emptyString
        onClicked: fullwaveChecker.cancel()
    }
    Label {
        objectName: "fullwaveOutcome"
        anchors.verticalCenter: parent.verticalCenter
        // A failure names the solver's log, a long path.
        width: Math.min(implicitWidth, 420)
        wrapMode: Text.Wrap
        visible: !fullwaveChecker.running && text !== ""
        color: fullwaveChecker.failure !== "" ? "#b00000" : palette.windowText
        text: {
            var dummy = rootItem.emptyString
            if (fullwaveChecker.failure !== "")
                return qsTr("Полноволновая проверка не удалась: %1").arg(fullwaveChecker.failure)
            if (fullwaveChecker.cancelled)
                return qsTr("Полноволновая проверка отменена")
            if (!fullwaveChecker.hasResult)
                return ""
            var time = fullwaveChecker.runSeconds > 0
                    ? check.duration(fullwaveChecker.runSeconds) : qsTr("неизвестно")
            var line = fullwaveChecker.fromCache ? qsTr("openEMS: из кэша (расчёт занял %1)").arg(time)
                                                 : qsTr("openEMS: расчёт занял %1").arg(time)
            if (fullwaveChecker.fitChangeDb < 0)
                return line
            return line + qsTr("; затухание экстраполировано, оценка ошибки %1 дБ")
                    .arg(fullwaveChecker.fitChangeDb.toFixed(2))
        }
    }

    Popup {
        id: presetDialog
        objectName: "fullwaveDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 440
        modal: true

        // Asked again whenever the dialog opens or the preset changes.
        property var estimate: ({})
        readonly property int preset: fine.checked ? 1 : 0

        function refresh() {
            estimate = fullwaveChecker.estimate(preset)
        }
        onOpened: refresh()
        onPresetChanged: refresh()

        Column {
            width: parent.width
            spacing: 6

            Label {
                font.bold: true
                text: qsTr("Полноволновая проверка") + rootItem.emptyString
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Тот же корпус рассчитывается методом FDTD (openEMS); кривая ляжет поверх кривой формулы.")
                      + rootItem.emptyString
            }
            RadioButton {
                objectName: "fullwaveCoarse"
                checked: true
                text: qsTr("Грубая сетка (минуты)") + rootItem.emptyString
            }
            RadioButton {
                id: fine
                objectName: "fullwaveFine"
                text: qsTr("Точная сетка, толстые стенки (десятки минут)") + rootItem.emptyString
            }
            Label {
                objectName: "fullwaveEstimate"
                width: parent.width
                wrapMode: Text.Wrap
                color: presetDialog.estimate.problem ? "#b00000" : palette.windowText
                text: (presetDialog.estimate.problem
                       ? presetDialog.estimate.problem
                       : qsTr("%1 ячеек, %2 шагов по времени, около %3")
                         .arg(presetDialog.estimate.cells)
                         .arg(presetDialog.estimate.timeSteps)
                         .arg(check.duration(presetDialog.estimate.seconds)))
                      + rootItem.emptyString
            }
            Label {
                objectName: "fullwaveInstallHint"
                width: parent.width
                wrapMode: Text.Wrap
                visible: !fullwaveChecker.solverInstalled
                color: "#b00000"
                text: qsTr("Нужен решатель openEMS. Установите его командой:\n%1")
                      .arg(fullwaveChecker.installCommand) + rootItem.emptyString
            }
            Row {
                anchors.right: parent.right
                spacing: 6

                Button {
                    objectName: "fullwaveStart"
                    text: qsTr("Запустить") + rootItem.emptyString
                    enabled: fullwaveChecker.solverInstalled && !presetDialog.estimate.problem
                    onClicked: {
                        presetDialog.close()
                        fullwaveChecker.start(presetDialog.preset)
                    }
                }
                Button {
                    objectName: "fullwaveClose"
                    text: qsTr("Закрыть") + rootItem.emptyString
                    onClicked: presetDialog.close()
                }
            }
        }
    }
}
