.pragma library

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
