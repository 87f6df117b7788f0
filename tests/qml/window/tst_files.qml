import QtQuick 2.11
import QtQuick.Controls 2.4
import QtTest 1.2
import Qt.labs.platform 1.0 as Lab
import SfModel 1.0
import "qrc:/fileurl.js" as FileUrl

WindowTestCase {
    name: "ResultFiles"

    SurfaceModel {
        id: shown
        list: modList
    }

    SignalSpy {
        id: finishedSpy
        target: modList
        signalName: "runFinished"
    }

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function test_toPath_data() {
        return [
            { tag: "Windows desktop", url: "file:///C:/Users/x/Desktop/a%20b.txt", path: "C:/Users/x/Desktop/a b.txt" },
            { tag: "save example", url: "file:///D:/work/proj%201.txt", path: "D:/work/proj 1.txt" },
            { tag: "data file example", url: "file:///C:/data/meas%201.txt", path: "C:/data/meas 1.txt" },
            { tag: "POSIX path keeps its root", url: "file:///home/u/r%C3%A9sultat%201.txt",
              path: "/home/u/résultat 1.txt" },
            { tag: "resource", url: "qrc://data/a.txt", path: "data/a.txt" },
            { tag: "web", url: "http://host/a%20b.txt", path: "host/a b.txt" },
            { tag: "only the first scheme goes", url: "file:///tmp/qrc://x", path: "/tmp/qrc://x" },
            { tag: "qrc scheme anywhere", url: "a/qrc://b", path: "a/b" },
            { tag: "file scheme only at the start", url: "a/file:///b", path: "a/file:///b" }
        ]
    }

    function test_toPath(row) {
        compare(FileUrl.toPath(row.url), row.path)
    }

    // The dialogs hand the converted path to the controller: what the save
    // dialog wrote under a name with a space, the open dialog reads back.
    function test_saveAndOpenThroughTheDialogs() {
        modList.removeallItems()
        for (var i = 0; i < 3; ++i)
            modList.appendItem()
        compare(shown.rowCount(), 3)

        var url = scratchUrl + "/proj%201.txt"
        var save = find("folderDialog")
        save.file = url
        save.accepted()

        modList.removeallItems()
        compare(shown.rowCount(), 0)
        var open = find("loadwork")
        open.file = url
        open.accepted()
        tryVerify(function() { return shown.rowCount() === 3 }, 5000)
    }

    // A parameter set saved through its dialog opens again through the other
    // and heads the recent files, which open it too.
    function test_parameterSetsThroughTheDialogs() {
        var url = scratchUrl + "/box%20set.json"
        modList.aVal = 0.25
        var save = find("saveParametersDialog")
        save.file = url
        save.accepted()
        compare(modList.parameters.recentFiles[0], FileUrl.toPath(url))

        modList.aVal = 0.3
        var open = find("openParametersDialog")
        open.file = url
        open.accepted()
        compare(modList.aVal, 0.25)

        modList.aVal = 0.3
        win.openParameters(modList.parameters.recentFiles[0])
        compare(modList.aVal, 0.25)
        compare(find("statusLine").text, "")

        win.openParameters(FileUrl.toPath(scratchUrl + "/missing.json"))
        // One language on the line, the reason too.
        compare(find("statusLine").text, "Параметры из «missing.json» не открыты: файла нет")
        modList.aVal = 0.3
    }

    // The fields on screen follow a parameter file as it opens, and any
    // value written from elsewhere: the page the user is editing stays.
    function test_openedParametersReachTheFieldsOnScreen_data() {
        return [
            // The Russian fields write a decimal comma.
            { tag: "geometry", page: "modeling.qml", field: "aTf", property: "aVal", value: 0.5,
              text: "0,5", before: 0.3, beforeText: "0,3" },
            { tag: "calculation", page: "calculating.qml", field: "fMax", property: "fMaxVal", value: 3e9,
              text: "3000000000", before: 1e9, beforeText: "1000000000" }
        ]
    }

    function test_openedParametersReachTheFieldsOnScreen(row) {
        var url = scratchUrl + "/opened%20" + row.tag + ".json"
        modList[row.property] = row.value
        var save = find("saveParametersDialog")
        save.file = url
        save.accepted()
        modList[row.property] = row.before

        var page = showPage(row.page)
        var field = pageItem(row.field)
        enter(field, "abc")
        verify(field.problem !== "")
        win.openParameters(FileUrl.toPath(url))
        verify(currentPage() === page, "the page was made again")
        compare(field.text, row.text)
        compare(field.problem, "")
        modList[row.property] = row.before
        compare(field.text, row.beforeText)
    }

    // A recent parameter set opens from the ☰ menu, which then closes.
    function test_recentParametersCloseTheMenu() {
        var save = find("saveParametersDialog")
        modList.aVal = 0.25
        save.file = scratchUrl + "/recent.json"
        save.accepted()
        modList.aVal = 0.3

        click("too1lButtonsaveload")
        var menu = find("menuSave")
        tryCompare(menu, "opened", true)
        var recent = find("recentParametersMenu")
        for (var j = 0; j < menu.count; ++j)
            if (menu.itemAt(j).subMenu === recent)
                mouseClick(menu.itemAt(j))
        tryCompare(recent, "opened", true)
        var item = null
        for (var i = 0; i < recent.count; ++i)
            if (recent.itemAt(i).objectName === "recentParameters_0")
                item = recent.itemAt(i)
        verify(item !== null)
        tryCompare(item, "visible", true)
        mouseClick(item)
        compare(modList.aVal, 0.25)
        tryCompare(recent, "visible", false)
        tryCompare(menu, "visible", false)
        modList.aVal = 0.3
    }

    function test_drawerNewClearsTheResults() {
        modList.appendItem()
        compare(shown.rowCount(), 1)
        var drawer = find("drawer")
        drawer.open()
        tryCompare(drawer, "opened", true)
        click("file")
        var item = find("newItem")
        tryCompare(item, "visible", true)
        mouseClick(item)
        compare(shown.rowCount(), 0)
        drawer.close()
        tryCompare(drawer, "visible", false)
    }

    // "Save..." must be able to create a file: a save dialog, whose own
    // question guards an existing file, opening where the last file was.
    function test_saveDialogCreatesFilesAndRemembersTheFolder() {
        var save = find("folderDialog")
        compare(save.fileMode, Lab.FileDialog.SaveFile)
        verify(!(save.options & Lab.FileDialog.DontConfirmOverwrite))
        compare(find("loadwork").fileMode, Lab.FileDialog.OpenFile)

        modList.removeallItems()
        modList.appendItem()
        save.file = scratchUrl + "/new%20name.txt"
        save.accepted()
        win.chooseResultFile(find("loadwork"))
        compare(String(find("loadwork").folder), scratchUrl)
        find("loadwork").close()
        win.chooseResultFile(save)
        compare(String(save.folder), scratchUrl)
        save.close()
    }

    // Any other file leaves the shown results and says why.
    function test_fileWithoutResultsKeepsTheShownOnes() {
        modList.removeallItems()
        modList.appendItem()
        modList.appendItem()
        // A text file that is no result file: the window's own document.
        modList.load(":/main.qml")
        var status = find("statusLine")
        tryCompare(status, "visible", true)
        compare(status.text, "В файле «main.qml» нет точек результатов: показаны прежние результаты")
        compare(shown.rowCount(), 2)
        // Going on to another page leaves the notice behind.
        showPage("modeling.qml")
        compare(status.visible, false)

        // A file of one endless line is refused as soon as the line is
        // longer than any result line.
        modList.load("/dev/zero")
        tryCompare(status, "text",
                   "В файле «zero» есть слишком длинная строка: это не файл результатов, файл не загружен")
        compare(shown.rowCount(), 2)
        showPage("modeling.qml")
    }

    // A long read shows its row under the page; Stop keeps the shown
    // results and says so.
    function test_stoppedReadingKeepsTheShownResults() {
        showPage("modeling.qml")
        var frequencies = modList.nPointsVal
        modList.nPointsVal = 200000
        finishedSpy.clear()
        modList.recalculate()
        finishedSpy.wait(10000)
        modList.nPointsVal = frequencies
        var path = decodeURIComponent(String(scratchUrl).replace("file://", "")) + "/long.txt"
        modList.save(path)
        modList.removeallItems()
        modList.appendItem()
        modList.appendItem()

        var row = find("backgroundRow")
        var status = find("statusLine")
        modList.load(path)
        verify(row.visible)
        mouseClick(find("stopBackground"))
        tryCompare(status, "text", "Чтение файла «long.txt» остановлено: показаны прежние результаты")
        compare(row.visible, false)
        compare(shown.rowCount(), 2)
        showPage("modeling.qml")
    }

    // A save that fails says why, in the system's words.
    function test_failedSaveSaysWhy() {
        modList.removeallItems()
        modList.appendItem()
        // The scratch folder itself: a folder cannot be replaced by a file.
        var folder = decodeURIComponent(String(scratchUrl).replace("file://", ""))
        modList.save(folder)
        var status = find("statusLine")
        tryCompare(status, "visible", true)
        compare(status.text, "Файл «" + folder.substring(folder.lastIndexOf("/") + 1)
                + "» не удаётся записать (Filename refers to a directory): результаты не сохранены")
        showPage("modeling.qml")
        compare(status.visible, false)
    }

    function test_newAsksBeforeDiscardingUnsavedResults() {
        var drawer = find("drawer")
        var dialog = find("discardDialog")
        modList.recalculate()
        tryVerify(function() { return modList.unsavedResults }, 10000)
        var count = shown.rowCount()
        verify(count > 0)

        drawer.open()
        tryCompare(drawer, "opened", true)
        click("file")
        mouseClick(find("newItem"))
        tryCompare(dialog, "opened", true)
        compare(shown.rowCount(), count)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(shown.rowCount(), count)

        win.startNew()
        tryCompare(dialog, "opened", true)
        mouseClick(dialog.standardButton(Dialog.Discard))
        tryCompare(dialog, "visible", false)
        compare(shown.rowCount(), 0)
        compare(modList.unsavedResults, false)
        drawer.close()
        tryCompare(drawer, "visible", false)
    }
}
