import QtQuick 2.11
import QtTest 1.2

WindowTestCase {
    name: "Geometry"

    readonly property color green: "#21be2b"
    readonly property color red: "red"

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        closeWindow()
    }

    function showKind(kind) {
        modList.selType = kind
        showPage("modeling.qml")
    }

    // A text left unfinished by the last test shows its value again.
    function init() {
        resetWalk()
        for (var name in fieldParameters) {
            var parameter = modList.parameters[fieldParameters[name]]
            parameter.value = parameter.value
        }
    }

    function border(name) {
        return pageItem(name).background.border.color
    }

    function test_colours_data() {
        return [
            { tag: "array too wide", kind: 2, texts: { aTf: "0.3", lTf: "0.15", dhTf: "0.2", mapTf: "2" },
              field: "mapTf", ok: false },
            { tag: "array fits", kind: 2, texts: { aTf: "0.3", lTf: "0.15", dhTf: "0.1", mapTf: "2" },
              field: "mapTf", ok: true },
            { tag: "numbers compare as numbers", kind: 1, texts: { aTf: "10", xTf: "5", lTf: "9" }, field: "lTf",
              ok: true },
            { tag: "aperture wider than the box", kind: 1, texts: { aTf: "0.3", lTf: "0.4" }, field: "lTf",
              ok: false },
            { tag: "Russian decimal comma", kind: 1, texts: { aTf: "0,5" }, field: "aTf", ok: true },
            { tag: "two decimal commas", kind: 1, texts: { aTf: "0,5,1" }, field: "aTf", ok: false },
            { tag: "zero depth", kind: 1, texts: { dTf: "0" }, field: "dTf", ok: false },
            // The command line refuses the same values.
            { tag: "single aperture: negative height", kind: 1, texts: { bTf: "0.12", wTf: "-1" }, field: "wTf",
              ok: false },
            { tag: "single aperture higher than the box", kind: 1, texts: { bTf: "0.12", wTf: "0.2" },
              field: "wTf", ok: false },
            { tag: "array: apertures touch", kind: 2,
              texts: { bTf: "0.12", wTf: "0.03", dvTf: "0.02", napTf: "3" }, field: "wTf", ok: false },
            { tag: "array: rows fit", kind: 2, texts: { bTf: "0.12", wTf: "0.01", dvTf: "0.02", napTf: "3" },
              field: "wTf", ok: true },
            { tag: "array: rows too high", kind: 2,
              texts: { bTf: "0.12", wTf: "0.01", dvTf: "0.02", napTf: "7" }, field: "napTf", ok: false },
            { tag: "one row, written 1", kind: 2, texts: { bTf: "0.12", wTf: "0.05", napTf: "1" },
              field: "napTf", ok: true },
            { tag: "one row, written 1.0", kind: 2, texts: { bTf: "0.12", wTf: "0.05", napTf: "1.0" },
              field: "napTf", ok: true },
            { tag: "half a row", kind: 2, texts: { bTf: "0.12", wTf: "0.05", napTf: "1.5" },
              field: "napTf", ok: false },
            { tag: "one column needs no spacing", kind: 2, texts: { lTf: "0.012", dhTf: "0.02", mapTf: "1" },
              field: "dhTf", ok: true },
            { tag: "columns closer than their width", kind: 2,
              texts: { lTf: "0.03", dhTf: "0.02", mapTf: "1" }, field: "dhTf", ok: false },
            { tag: "rows closer than their height", kind: 2,
              texts: { wTf: "0.03", dvTf: "0.02", napTf: "2" }, field: "dvTf", ok: false },
            { tag: "aperture centre on the edge", kind: 1, texts: { aTf: "0.3", xTf: "0.3" }, field: "xTf",
              ok: false },
            { tag: "aperture centre inside", kind: 1, texts: { bTf: "0.12", yTf: "0.06" }, field: "yTf", ok: true },
            { tag: "cylinder: aperture fits", kind: 3, texts: { rTf: "0.15", apTf: "0.08" }, field: "apTf",
              ok: true },
            { tag: "cylinder: aperture wider than the end", kind: 3, texts: { rTf: "0.15", apTf: "0.2" },
              field: "rTf", ok: false },
            { tag: "cylinder: no height", kind: 3, texts: { hTf: "" }, field: "hTf", ok: false },
            { tag: "wall thickness", kind: 3, texts: { tTf: "0.0015" }, field: "tTf", ok: true }
        ]
    }

    function test_colours(row) {
        showKind(row.kind)
        for (var name in row.texts)
            pageItem(name).text = row.texts[name]
        verify(Qt.colorEqual(border(row.field), row.ok ? green : red),
               row.field + " is " + border(row.field))
    }

    // The colour is a hint: doubtful values go to the controller too.
    function test_writesWhatParses_data() {
        return [
            { tag: "width", field: "aTf", property: "aVal", view: "aa", text: "0.5", value: 0.5, scene: 250 },
            { tag: "thickness", field: "tTf", property: "tVal", view: "t", text: "0.002", value: 0.002,
              scene: 1 },
            { tag: "exponent", field: "lTf", property: "lVal", view: "l", text: "2e-2", value: 0.02, scene: 10 },
            { tag: "aperture wider than the box", field: "lTf", property: "lVal", view: "l", text: "0.4",
              value: 0.4, scene: 200 },
            { tag: "count", field: "mapTf", property: "mapVal", view: "map", text: "4", value: 4, scene: 4 }
        ]
    }

    function test_writesWhatParses(row) {
        showKind(2)
        enter(pageItem(row.field), row.text)
        fuzzyCompare(modList[row.property], row.value, 1e-15)
        fuzzyCompare(pageItem("imageCube")[row.view], row.scene, 1e-12)
    }

    function test_rejectsWhatDoesNotParse_data() {
        return [
            { tag: "decimal comma in English", text: "0,5", locale: "en_US" },
            { tag: "empty", text: "" },
            { tag: "words", text: "wide" },
            { tag: "trailing unit", text: "0.5m" }
        ]
    }

    function test_rejectsWhatDoesNotParse(row) {
        modList.aVal = 0.3
        if (row.locale)
            rootItem.selectLocale(row.locale)
        showKind(1)
        var field = pageItem("aTf")
        enter(field, row.text)
        compare(modList.aVal, 0.3)
        verify(Qt.colorEqual(field.background.border.color, red))
        rootItem.selectLocale("ru_RU")
    }

    // Every field shows the rules' verdict, and the line under the page
    // says why, naming the field by the caption the page shows beside it
    // (after its heading where the caption is only a direction); what does
    // not parse leaves the model as it was.
    function test_badInputIsExplained_data() {
        return [
            { tag: "negative aperture height", kind: 1, field: "wTf", text: "-0.01",
              message: "Высота: Размер должен быть положительным числом" },
            { tag: "not a number", kind: 1, field: "bTf", text: "abc",
              message: "b: Размер должен быть положительным числом" },
            { tag: "too many columns", kind: 2, field: "mapTf", text: "40",
              message: "Количество апертур (Гор.): Столбцы апертур не помещаются по ширине стенки" },
            { tag: "fractional count", kind: 2, field: "napTf", text: "2.5",
              message: "Количество апертур (Верт.): Количество должно быть целым положительным числом" },
            { tag: "aperture centre outside", kind: 1, field: "xTf", text: "0.5",
              caption: "X", heading: "Расположение" },
            { tag: "spacing, in English", kind: 2, field: "dvTf", text: "0.005", locale: "en_US",
              message: "Center-to-center spacing (Vert.): The apertures of neighbouring rows touch" },
            { tag: "thickness, in English", kind: 1, field: "tTf", text: "-1", locale: "en_US",
              message: "Thickness: The size must be a positive number" },
            { tag: "fractional count, in French", kind: 2, field: "mapTf", text: "1,5", locale: "fr_FR",
              message: "Nombre d'ouvertures (Hor.) : Le nombre doit être un entier positif" },
            { tag: "aperture height, in French", kind: 1, field: "wTf", text: "0", locale: "fr_FR",
              message: "Hauteur : La dimension doit être un nombre positif" }
        ]
    }

    function test_badInputIsExplained(row) {
        if (row.locale)
            speak(row.locale)
        showKind(row.kind)
        var field = pageItem(row.field)
        var before = field.text
        var view = pageItem("imageCube")
        var width = view.aa
        // The field being edited is told of first.
        win.requestActivate()
        tryCompare(win, "active", true)
        field.forceActiveFocus()
        verify(field.activeFocus)
        enter(field, row.text)
        verify(Qt.colorEqual(field.background.border.color, red))
        var message = find("statusLine").text
        if (row.message)
            compare(message, row.message)
        else
            verify(message.indexOf(row.heading + " (" + row.caption + "): ") === 0, message)
        compare(find("statusLine").visible, true)
        // Editing another field rebuilds the model from valid numbers.
        enter(pageItem("tTf"), row.locale === "en_US" ? "0.002" : "0,002")
        compare(view.aa, width)
        verify(isFinite(view.bb) && view.bb > 0)
        enter(field, before)
        enter(pageItem("tTf"), row.locale === "en_US" ? "0.0015" : "0,0015")
        compare(find("statusLine").visible, false)
        speak("ru_RU")
    }

    // The caption beside a field and the heading over it are the words the
    // messages name it by, in every language.
    function test_captionsFollowTheLanguage_data() {
        return [
            { tag: "Russian", locale: "ru_RU", kind: 2,
              captions: { aTf: "a", tTf: "Толщина", mapTf: "Гор.", dvTf: "Верт." },
              headings: { aperturesHeading: "Количество апертур",
                          spacingHeading: "Расстояние между центрами апертур" } },
            { tag: "English", locale: "en_US", kind: 2,
              captions: { aTf: "a", tTf: "Thickness", mapTf: "Hor.", dvTf: "Vert." },
              headings: { aperturesHeading: "Number of apertures", spacingHeading: "Center-to-center spacing" } },
            { tag: "French", locale: "fr_FR", kind: 1, captions: { tTf: "Épaisseur", wTf: "Hauteur", xTf: "X" },
              headings: { positionHeading: "Position" } }
        ]
    }

    function test_captionsFollowTheLanguage(row) {
        speak(row.locale)
        showKind(row.kind)
        for (var name in row.captions)
            compare(pageItem(name + "Caption").text, row.captions[name], name)
        for (name in row.headings) {
            verify(pageItem(name).visible, name)
            compare(pageItem(name).text, row.headings[name], name)
        }
        speak("ru_RU")
    }

    function test_fieldsStartFromTheController() {
        modList.aVal = 0.25
        modList.napVal = 4
        modList.sigmaVal = 58000000
        showKind(2)
        compare(pageItem("aTf").text, "0,25")
        compare(pageItem("napTf").text, "4")
        compare(pageItem("sigmaTf").text, "58000000")
        compare(pageItem("imageCube").aa, 125)
        compare(pageItem("imageCube").sometype, 1)
        // The fields write numbers as the language does.
        rootItem.selectLocale("en_US")
        compare(pageItem("aTf").text, "0.25")
        rootItem.selectLocale("fr_FR")
        compare(pageItem("aTf").text, "0,25")
        rootItem.selectLocale("ru_RU")
    }

    // The fields of the page and the parameters they show.
    readonly property var fieldParameters: ({
        rTf: "rVal", hTf: "hVal", aTf: "aVal", bTf: "bVal", dTf: "dVal", tTf: "tVal", apTf: "apVal",
        wTf: "wVal", lTf: "lVal", xTf: "xVal", yTf: "yVal", dhTf: "dhVal", dvTf: "dvVal",
        mapTf: "mapVal", napTf: "napVal"
    })

    function test_kindSelector_data() {
        return [
            { tag: "array", from: 1, picture: "image2", kind: 2, sources: ["single_activated", "array", "cylinder_activated"],
              shown: ["aTf", "dhTf", "mapTf"], hidden: ["rTf", "xTf", "apTf"] },
            { tag: "cylinder", from: 1, picture: "image3", kind: 3, sources: ["single_activated", "array_activated", "cylinder"],
              shown: ["rTf", "hTf", "apTf", "tTf"], hidden: ["aTf", "wTf", "lTf", "mapTf"] },
            { tag: "single", from: 3, picture: "image", kind: 1, sources: ["single", "array_activated", "cylinder_activated"],
              shown: ["aTf", "wTf", "xTf", "yTf"], hidden: ["rTf", "dhTf", "napTf"] }
        ]
    }

    function test_kindSelector(row) {
        showKind(row.from)
        mouseClick(pageItem(row.picture))
        compare(modList.selType, row.kind)
        compare(currentPage().kind, row.kind)
        compare(pageItem("imageCube").sometype, row.kind - 1)
        var pictures = ["image", "image2", "image3"]
        for (var i = 0; i < 3; ++i)
            compare(String(pageItem(pictures[i]).source), "qrc:/" + row.sources[i] + ".png")
        for (i = 0; i < row.shown.length; ++i)
            verify(pageItem(row.shown[i]).visible, row.shown[i] + " hidden")
        for (i = 0; i < row.hidden.length; ++i)
            verify(!pageItem(row.hidden[i]).visible, row.hidden[i] + " shown")
        // Every field as the parameter table has it, inside the frame of
        // the aperture or of the enclosure.
        var frames = [pageItem("rectangle2"), pageItem("rectangle3")]
        function inside(field) {
            return frames.some(function(frame) {
                var corner = field.mapToItem(frame, 0, 0)
                return corner.x >= 0 && corner.y >= 0 && corner.x + field.width <= frame.width
                       && corner.y + field.height <= frame.height
            })
        }
        for (var name in fieldParameters) {
            var field = pageItem(name)
            compare(field.visible, modList.parameters[fieldParameters[name]].shownFor(row.kind), name)
            if (field.visible)
                tryVerify(function() { return inside(field) }, 1000, name + " leaves its frame")
        }
    }

    function test_chosenKindDoesNothing() {
        showKind(2)
        var view = pageItem("imageCube")
        view.sometype = 7
        mouseClick(pageItem("image2"))
        compare(view.sometype, 7)
        compare(modList.selType, 2)
    }

    // The view says what it cannot draw; a radius of 1e9 m used to
    // overflow the stack while the enclosure was cut.
    function test_undrawableEnclosureSaysSo_data() {
        return [
            { tag: "defaults", kind: 1, texts: {}, message: "" },
            { tag: "cylinder of radius 1e9 m", kind: 3, texts: { rTf: "1e9" },
              message: "Корпус больше 10 м не изображается" },
            { tag: "box 20 m wide", kind: 1, texts: { aTf: "20" },
              message: "Корпус больше 10 м не изображается" },
            { tag: "array of 1000 columns", kind: 2, texts: { mapTf: "1000" },
              message: "Больше 100 апертур не изображается" }
        ]
    }

    function test_undrawableEnclosureSaysSo(row) {
        showKind(row.kind)
        var before = {}
        for (var name in row.texts) {
            before[name] = pageItem(name).text
            enter(pageItem(name), row.texts[name])
        }
        var message = pageItem("drawingMessage")
        tryCompare(message, "visible", row.message !== "")
        if (row.message !== "")
            compare(message.text, row.message)
        // The next tests start from the defaults again.
        for (name in before)
            enter(pageItem(name), before[name])
        tryCompare(message, "visible", false)
    }
}
