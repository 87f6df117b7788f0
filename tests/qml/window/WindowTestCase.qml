import QtQuick 2.11
import QtTest 1.2

// A test case around one window of the program, made once per document:
// the splash is waited for once, and every test starts its walk from a
// fresh geometry page with the navigation reset.
TestCase {
    property var win: null

    when: windowShown

    function openWindow() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        tryCompare(find("splash"), "visible", false, 5000)
        tryCompare(find("toolBar"), "visible", true, 5000)
    }

    function closeWindow() {
        win.destroy()
        win = null
    }

    // Page items live under the content item, the rest (tool bar, footer,
    // popups) are the window's own children.
    function find(name) {
        var item = findChild(win.contentItem, name)
        return item ? item : findChild(win, name)
    }

    function currentPage() {
        return find("stackView").currentItem
    }

    function pageItem(name) {
        var item = findChild(currentPage(), name)
        verify(item, "no " + name + " on the page")
        return item
    }

    // A calculation of the defaults: light enough to go on without asking.
    function resetWalk() {
        modList.selfP = "0.15"
        modList.selectedPosition = NaN
        modList.pstepVal = 10
        modList.nPointsVal = 1000
        modList.funcVal = 0
        rootItem.updateStrings()
        win.currentID = 1
        showPage("modeling.qml")
    }

    // Shows a fresh page and waits for the transition, during which the
    // stack takes no clicks.
    function showPage(url) {
        win.showPage(url)
        tryCompare(find("stackView"), "busy", false)
        return currentPage()
    }

    function click(name) {
        var button = find(name)
        verify(button.visible, name + " is hidden")
        mouseClick(button)
        tryCompare(find("stackView"), "busy", false)
    }

    // The language of the texts and the notation of the numbers, as the
    // settings page chooses them together.
    function speak(language) {
        rootItem.selectLanguage(language)
        rootItem.selectLocale(language)
    }

    // Leaves a text field the way the user does.
    function enter(field, text) {
        field.text = text
        field.editingFinished()
    }
}
