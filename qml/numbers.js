.pragma library

// Reads the text of a parameter field.  "." is always the decimal sign; the
// Russian and French interfaces also take their own decimal comma ("0,5").
// Anything else (a second sign, thousands separators, letters) is not a
// number, so that a mistyped value never reaches the controller.
var decimal = /^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$/

function parse(text, locale) {
    var t = locale === "ru_RU" || locale === "fr_FR" ? String(text).replace(",", ".") : String(text)
    return decimal.test(t) ? Number(t) : NaN
}

// The problem to tell of a page's fields: the focused field's, else the
// first one's in the given order; empty when none has one.
function firstProblem(fields) {
    for (var i = 0; i < fields.length; ++i) {
        if (fields[i].activeFocus && fields[i].problem !== "")
            return fields[i].problem
    }
    for (i = 0; i < fields.length; ++i) {
        if (fields[i].problem !== "")
            return fields[i].problem
    }
    return ""
}
