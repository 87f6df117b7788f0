import QtQuick 2.11
import QtQuick.Controls 2.4
import QtQuick.Layouts 1.11
import Qt.labs.platform 1.0 as Lab
import SfModel 1.0
import "fileurl.js" as FileUrl

ApplicationWindow {
    id: window

    // Page reached through the tool bar and the footer (Navigation.Page:
    // 1 geometry, 2 calculation, 3 3D results, 4 2D results, 5 settings).
    // The drawer shows pages without touching it.
    property alias currentID: navigation.page

    // Every move of the tool bar and footer goes through the walk, which
    // shows the page it reaches.
    Navigation {
        id: navigation
        pointSelected: modList.results.selected
        runIsHeavy: modList.parameters.heavy
        onPageChanged: window.showPage(document)
        onConfirmationWanted: messageDial.open()
    }

    // The tool bar buttons scale with the window font.
    readonly property real toolFontPixels: window.font.pixelSize * 1.6

    width: 740
    height: 530
    // The pages are laid out for this size; larger windows grow the plots.
    minimumWidth: 740
    minimumHeight: 530
    visible: true
    flags: Qt.FramelessWindowHint | Qt.Window
    title: qsTr("3D Calyxon") + " v1.9" + rootItem.emptyString

    // The colours of the 3D surface's gradient, kept while the pages come
    // and go.
    property color surfaceLowColour: "#021cf0"
    property color surfaceHighColour: "#ff1f1f"

    // The parameter set gives no estimate (NaN) for counts it refuses.
    function estimateText(value) {
        return isFinite(value) ? rootItem.decimal(value, 2) : "—"
    }

    // The fields read numbers with the interface's decimal sign and say
    // their verdicts in its language.
    Binding {
        target: modList.parameters
        property: "locale"
        value: rootItem.locale
    }
    Connections {
        target: rootItem
        function onLanguageChanged() { modList.parameters.retranslate() }
    }

    // Why the shown page's values cannot be used (its fields' verdicts, or a
    // refused run), said under the page.
    readonly property string pageProblem: stackView.currentItem && stackView.currentItem.problem
                                          ? stackView.currentItem.problem : ""

    // The last result file that could not be read or written, said under
    // the page until the user goes elsewhere.
    property int fileProblem: -1
    property string fileProblemPath
    property string fileProblemReason

    // The last parameter file that could not be opened or saved, and why.
    property string parameterFileProblem

    // Opens a parameter file; the fields on screen follow their parameters.
    function openParameters(path) {
        var error = modList.parameters.open(path)
        window.parameterFileProblem = error === "" ? ""
            : qsTr("Параметры из «%1» не открыты: %2").arg(FileUrl.fileName(path)).arg(error)
    }

    function saveParameters(path) {
        var error = modList.parameters.save(path)
        window.parameterFileProblem = error === "" ? ""
            : qsTr("Параметры в «%1» не сохранены: %2").arg(FileUrl.fileName(path)).arg(error)
    }

    // Where the result-file dialogs open: the desktop, then the folder of
    // the last file chosen.
    property url resultFolder: Lab.StandardPaths.standardLocations(Lab.StandardPaths.DesktopLocation)[0]

    Connections {
        target: modList
        function onFileProblem(problem, path, reason) {
            window.fileProblem = problem
            window.fileProblemPath = path
            window.fileProblemReason = reason
        }
    }

    function fileProblemText(problem, path, reason) {
        var name = FileUrl.fileName(path)
        switch (problem) {
        case SurfaceModelList.NoResultPoints:
            return qsTr("В файле «%1» нет точек результатов: показаны прежние результаты").arg(name)
        case SurfaceModelList.CannotRead:
            return qsTr("Файл «%1» не удаётся прочитать").arg(name)
        case SurfaceModelList.CannotWrite:
            return reason === ""
                   ? qsTr("Файл «%1» не удаётся записать: результаты не сохранены").arg(name)
                   : qsTr("Файл «%1» не удаётся записать (%2): результаты не сохранены")
                     .arg(name).arg(reason)
        case SurfaceModelList.TooManyLines:
            return qsTr("В файле «%1» больше строк, чем поместится в память: файл не загружен")
                   .arg(name)
        case SurfaceModelList.LineTooLong:
            return qsTr("В файле «%1» есть слишком длинная строка: это не файл результатов, файл не загружен")
                   .arg(name)
        case SurfaceModelList.DamagedLine:
            return qsTr("Файл «%1» повреждён, %2: файл не загружен").arg(name).arg(reason)
        case SurfaceModelList.ReadingStopped:
            return qsTr("Чтение файла «%1» остановлено: показаны прежние результаты").arg(name)
        }
        return ""
    }

    function chooseResultFile(dialog) {
        window.fileProblem = -1
        dialog.folder = window.resultFolder
        dialog.open()
    }

    function resultFileChosen(url) {
        console.log("You chose: " + url)
        var text = String(url)
        window.resultFolder = text.substring(0, text.lastIndexOf("/"))
        return FileUrl.toPath(url)
    }

    // "Новый" throws away what is shown; calculated results that no file
    // holds are asked about first.
    function startNew() {
        if (modList.unsavedResults)
            discardDialog.open()
        else
            modList.removeallItems()
    }

    // Every visit creates the page anew, so it reads the controller again;
    // the first page never pops and stays hidden at the bottom.
    function showPage(page) {
        fileProblem = -1
        parameterFileProblem = ""
        stackView.pop()
        stackView.push(page)
    }

    header: ToolBar {
        id: toolBar
        objectName: "toolBar"
        visible: false
        contentHeight: toolButton.implicitHeight

        ToolButton {
            id: toolButton
            objectName: "toolButton"
            text: "◀"
            font.pixelSize: window.toolFontPixels
            onClicked: navigation.act(Navigation.Back)
        }
        Button {
            id: settingButton
            objectName: "settingButton"
            x: 46
            width: 39
            height: 40
            text: "⚙"
            font.pixelSize: window.toolFontPixels
            onClicked: navigation.act(Navigation.OpenSettings)
        }
        ToolButton {
            id: too1lButtonsaveload
            objectName: "too1lButtonsaveload"
            x: 85
            width: 39
            height: 40
            text: "☰"
            font.pixelSize: window.toolFontPixels
            onClicked: menuSave.open()

            Menu {
                id: menuSave
                objectName: "menuSave"
                y: too1lButtonsaveload.height

                MenuItem {
                    objectName: "openResultsItem"
                    text: qsTr("Открыть…") + rootItem.emptyString
                    onTriggered: window.chooseResultFile(loadwork)
                }
                MenuItem {
                    objectName: "saveResultsItem"
                    text: qsTr("Сохранить…") + rootItem.emptyString
                    onTriggered: window.chooseResultFile(folderDialog)
                }
                MenuSeparator {}
                MenuItem {
                    objectName: "openParametersItem"
                    text: qsTr("Открыть параметры…") + rootItem.emptyString
                    onTriggered: openParametersDialog.open()
                }
                MenuItem {
                    objectName: "saveParametersItem"
                    text: qsTr("Сохранить параметры…") + rootItem.emptyString
                    onTriggered: saveParametersDialog.open()
                }
                Menu {
                    objectName: "recentParametersMenu"
                    title: qsTr("Недавние параметры") + rootItem.emptyString
                    enabled: modList.parameters.recentFiles.length > 0

                    Repeater {
                        model: modList.parameters.recentFiles

                        MenuItem {
                            objectName: "recentParameters_" + index
                            text: FileUrl.fileName(modelData)
                            onTriggered: window.openParameters(modelData)
                        }
                    }
                }
            }
        }
        ToolButton {
            id: too1lButton
            objectName: "too1lButton"
            x: 123
            width: 39
            height: 40
            text: "▶"
            font.pixelSize: window.toolFontPixels
            onClicked: navigation.act(Navigation.Next)
        }
        Button {
            id: aboutButton
            objectName: "aboutButton"
            x: 153
            width: 39
            height: 40
            text: "?"
            font.pixelSize: window.toolFontPixels
            onClicked: popup.open()
        }
        ToolButton {
            id: too1lButton2d
            objectName: "too1lButton2d"
            x: 183
            width: 39
            height: 40
            // On the results pages only.
            visible: navigation.onResults
            text: "2D"
            font.pixelSize: window.toolFontPixels
            onClicked: navigation.act(Navigation.Plot2D)
        }
        Label {
            anchors.centerIn: parent
            text: stackView.currentItem ? stackView.currentItem.title : ""
        }
    }

    StackView {
        id: stackView
        objectName: "stackView"
        anchors.fill: parent
        initialItem: "modeling.qml"
    }

    // A positioner, not a layout: a row that appears is in place at once,
    // before the next frame.
    footer: Column {
        spacing: 2

        // A result file being read or methods being compared: how far it is,
        // and a way to stop it.
        Row {
            objectName: "backgroundRow"
            x: 10
            spacing: 8
            visible: modList.reading !== "" || modList.comparing

            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, window.width / 2)
                elide: Text.ElideMiddle
                text: (modList.comparing ? qsTr("Сравнение методов")
                       : qsTr("Чтение файла «%1»").arg(FileUrl.fileName(modList.reading)))
                      + rootItem.emptyString
            }
            ProgressBar {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(window.width / 3, 240)
                from: 0
                to: 100
                value: modList.progress
            }
            Button {
                objectName: "stopBackground"
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                text: qsTr("Стоп") + rootItem.emptyString
                onClicked: modList.interrupted()
            }
        }
        Label {
            id: statusLine
            objectName: "statusLine"
            x: 10
            width: window.width - 20
            elide: Text.ElideRight
            color: "#c00000"
            visible: text !== ""
            // What the shown page cannot use, else the last file that failed,
            // else what the last run could not do or holds that is odd.
            text: (window.pageProblem !== "" ? window.pageProblem
                   : window.parameterFileProblem !== "" ? window.parameterFileProblem
                   : window.fileProblem >= 0
                     ? window.fileProblemText(window.fileProblem, window.fileProblemPath,
                                              window.fileProblemReason)
                   : modList.runNotice)
                  + rootItem.emptyString
        }
        // The estimates on the left, the way on towards the results on the
        // right.
        RowLayout {
            x: 10
            width: window.width - 20
            spacing: 3

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label {
                    objectName: "timeEstimate"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: qsTr("Ожидаемое время вычислений (с): ")
                          + window.estimateText(modList.parameters.estimatedSeconds) + rootItem.emptyString
                }
                Label {
                    objectName: "memoryEstimate"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: qsTr("Объем памяти (МБ): ")
                          + window.estimateText(modList.parameters.estimatedMegabytes) + rootItem.emptyString
                }
            }
            Button {
                objectName: "backbut"
                visible: navigation.offersBack
                focusPolicy: Qt.NoFocus
                text: (navigation.page === Navigation.Results3D ? qsTr("Задать параметры")
                                                                : qsTr("Задать геометрию"))
                      + rootItem.emptyString
                onClicked: navigation.act(Navigation.FooterBack)
            }
            // Goes on towards the results, so only before them.
            Button {
                id: nextbut
                objectName: "nextbut"
                visible: navigation.offersNext
                text: (navigation.page === Navigation.Geometry ? qsTr("Задать параметры")
                                                               : qsTr("Вычислить"))
                      + rootItem.emptyString
                onClicked: navigation.act(Navigation.Next)
            }
        }
        RowLayout {
            x: 10
            width: window.width - 20
            height: implicitHeight + 4

            Label {
                text: qsTr("Сложность вычислений: ") + rootItem.emptyString
            }
            ProgressBar {
                id: control
                objectName: "control"
                Layout.fillWidth: true
                from: 0
                to: 1
                padding: 2
                value: modList.parameters.complexity

                background: Rectangle {
                    implicitWidth: 100
                    implicitHeight: 6
                    color: "#e6e6e6"
                    radius: 3
                }
                contentItem: Item {
                    implicitWidth: 100
                    implicitHeight: 4

                    Rectangle {
                        id: colorSlider
                        objectName: "colorSlider"
                        width: control.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        // Red marks the calculations that ask first.
                        color: modList.parameters.heavy ? "red"
                             : control.value > 0.6 ? "orange"
                             : control.value > 0.4 ? "yellow" : "green"
                    }
                }
            }
        }
    }

    Drawer {
        id: drawer
        objectName: "drawer"
        edge: Qt.TopEdge
        width: window.width
        height: window.height * 0.1

        Row {
            DrawerEntry {
                id: file
                objectName: "file"
                text: qsTr("Файл") + rootItem.emptyString
                onClicked: menu.open()

                Menu {
                    id: menu
                    y: file.height
                    width: window.width / 5

                    MenuItem {
                        objectName: "newItem"
                        text: qsTr("Новый") + rootItem.emptyString
                        onTriggered: window.startNew()
                    }
                    MenuItem {
                        text: qsTr("Открыть") + rootItem.emptyString
                        onTriggered: window.chooseResultFile(loadwork)
                    }
                    MenuItem {
                        text: qsTr("Сохранить") + rootItem.emptyString
                        onTriggered: window.chooseResultFile(folderDialog)
                    }
                }
            }
            DrawerEntry {
                objectName: "modeling"
                text: qsTr("Моделирование") + rootItem.emptyString
                page: "modeling.qml"
            }
            DrawerEntry {
                objectName: "calculations"
                text: qsTr("Вычисление") + rootItem.emptyString
                page: "calculating.qml"
            }
            DrawerEntry {
                objectName: "results"
                text: qsTr("Результаты") + rootItem.emptyString
                page: "results.qml"
            }
            DrawerEntry {
                objectName: "settings"
                text: qsTr("Настройки") + rootItem.emptyString
                page: "settings.qml"
            }
        }
    }

    // One entry of the drawer; an entry with a page shows it.
    component DrawerEntry: ItemDelegate {
        id: entry

        property string page

        width: window.width / 5
        height: drawer.height
        rightPadding: spacing
        onClicked: {
            if (page === "")
                return
            window.showPage(page)
            drawer.close()
        }

        contentItem: Text {
            rightPadding: entry.spacing
            text: entry.text
            font: entry.font
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 40
            border.width: 1
            opacity: entry.enabled ? 1 : 0.3

            Rectangle {
                width: parent.width
                height: 1
                anchors.bottom: parent.bottom
            }
        }
    }

    // A save dialog: a new name is welcome, an existing file is replaced
    // only after the dialog's own question.
    Lab.FileDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: qsTr("Сохранить результаты") + rootItem.emptyString
        fileMode: Lab.FileDialog.SaveFile
        defaultSuffix: "txt"
        nameFilters: [qsTr("Результаты (*.txt)") + rootItem.emptyString,
                      qsTr("Все файлы (*)") + rootItem.emptyString]
        onAccepted: {
            modList.save(window.resultFileChosen(folderDialog.file))
            close()
        }
        onRejected: console.log("Canceled")
    }

    Lab.FileDialog {
        id: openParametersDialog
        objectName: "openParametersDialog"
        title: qsTr("Открыть параметры") + rootItem.emptyString
        fileMode: Lab.FileDialog.OpenFile
        nameFilters: [qsTr("Параметры (*.json)") + rootItem.emptyString,
                      qsTr("Все файлы (*)") + rootItem.emptyString]
        folder: Lab.StandardPaths.standardLocations(Lab.StandardPaths.DocumentsLocation)[0]
        onAccepted: window.openParameters(FileUrl.toPath(openParametersDialog.file))
    }

    Lab.FileDialog {
        id: saveParametersDialog
        objectName: "saveParametersDialog"
        title: qsTr("Сохранить параметры") + rootItem.emptyString
        fileMode: Lab.FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [qsTr("Параметры (*.json)") + rootItem.emptyString,
                      qsTr("Все файлы (*)") + rootItem.emptyString]
        folder: Lab.StandardPaths.standardLocations(Lab.StandardPaths.DocumentsLocation)[0]
        onAccepted: window.saveParameters(FileUrl.toPath(saveParametersDialog.file))
    }

    Lab.FileDialog {
        id: loadwork
        objectName: "loadwork"
        title: qsTr("Выберите файл") + rootItem.emptyString
        fileMode: Lab.FileDialog.OpenFile
        nameFilters: [qsTr("Результаты (*.txt)") + rootItem.emptyString,
                      qsTr("Все файлы (*)") + rootItem.emptyString]
        onAccepted: {
            modList.load(window.resultFileChosen(loadwork.file))
            close()
        }
        onRejected: console.log("Canceled")
    }

    Dialog {
        id: discardDialog
        objectName: "discardDialog"
        anchors.centerIn: parent
        width: Math.min(window.width * 0.6, 460)
        modal: true
        title: qsTr("Новый расчёт") + rootItem.emptyString
        standardButtons: Dialog.Discard | Dialog.Cancel
        onDiscarded: {
            modList.removeallItems()
            close()
        }

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Результаты последнего расчёта не сохранены в файл. Удалить их?")
                  + rootItem.emptyString
        }
    }

    // Asks before a run estimated to take long.  Only its buttons and Esc
    // answer it: a click beside it would cancel without a word.
    Dialog {
        id: messageDial
        objectName: "messageDial"
        anchors.centerIn: parent
        width: Math.min(window.width - 40, Math.max(420, window.width * 0.45))
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        title: qsTr("Предупреждение!") + rootItem.emptyString
        standardButtons: Dialog.Ok | Dialog.Cancel
        // The buttons in the interface's language, whether or not Qt's own
        // catalogues name them.
        onAboutToShow: {
            messageDial.standardButton(Dialog.Ok).text = qsTr("Запустить")
            messageDial.standardButton(Dialog.Cancel).text = qsTr("Отмена")
        }
        onAccepted: navigation.act(Navigation.ConfirmHeavyRun)

        ColumnLayout {
            width: parent.width
            spacing: 10

            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Превышен лимит итераций. Запуск вычислений может привести к ошибке в работе программы.")
                      + rootItem.emptyString
            }
            Label {
                objectName: "heavyRunEstimate"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Ожидаемое время: около %1 с. Память: около %2 МБ.")
                      .arg(window.estimateText(modList.parameters.estimatedSeconds))
                      .arg(window.estimateText(modList.parameters.estimatedMegabytes))
                      + rootItem.emptyString
            }
        }
    }

    Popup {
        id: popup
        objectName: "popup"
        x: window.width * 0.3
        y: window.height * 0.3
        width: window.width * 0.4
        height: window.height * 0.5
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: certificate.visible = false

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            font.pixelSize: 12
            text: qsTr("О программе - Calyxon v1.9") + rootItem.emptyString
        }
        Button {
            id: certificateButton
            objectName: "certificateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 25
            width: 200
            height: 29
            text: qsTr("Свидетельство о регистрации") + rootItem.emptyString
            onClicked: certificate.visible = true
        }
        Label {
            id: credits
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12
            text: qsTr("Разработчики: команда 3D Calyxon\nБлагодарим всех, кто проверял расчёты\nИсходный код: в архиве с программой")
                  + rootItem.emptyString
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: credits.bottom
            anchors.topMargin: 10
            font.pixelSize: 12
            text: "Qt, LGPL\n"
        }
        // Anchored to the button's centre and the popup's left edge, which
        // fixes its width.
        Image {
            id: certificate
            objectName: "certificate"
            anchors.left: parent.left
            anchors.horizontalCenter: certificateButton.horizontalCenter
            anchors.verticalCenter: certificateButton.verticalCenter
            visible: false
            fillMode: Image.PreserveAspectFit
            source: "qrc:/document.PNG"
        }
    }

    // Start-up splash: shown at once, fades out between 1 and 2 s.
    Popup {
        id: rect
        objectName: "splash"
        width: window.width
        height: window.height
        padding: 0
        closePolicy: Popup.NoAutoClose
        visible: opacity > 0

        background: Rectangle {
            width: window.width
            height: window.height
            border.color: "#444"
        }

        Image {
            anchors.centerIn: parent
            source: "qrc:/Calyxon_start.png"
        }
        Text {
            id: splashTitle
            anchors.centerIn: parent
            text: "3D Calyxon"
            font.family: "Arial"
            font.pointSize: 50
            color: "yellow"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: splashTitle.bottom
            anchors.topMargin: window.height / 3
            text: qsTr("Эффективность экранирования корпусов") + rootItem.emptyString
            font.family: "Arial"
            font.pointSize: 20
            // Below the picture, on the white background: white would not show.
            color: "#444"
        }
    }

    SequentialAnimation {
        running: true

        PauseAnimation {
            duration: 1000
        }
        NumberAnimation {
            target: rect
            property: "opacity"
            to: 0
            duration: 1000
        }
    }

    Timer {
        interval: 2000
        running: true
        onTriggered: {
            window.flags = Qt.Window
            toolBar.visible = true
        }
    }
}
