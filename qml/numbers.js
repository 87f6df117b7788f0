.pragma library

// The message to tell of a page's fields: the focused field's, else the
// first shown one's in the given order; empty when none has one.
function firstMessage(fields) {
    for (var i = 0; i < fields.length; ++i) {
        if (fields[i].activeFocus && fields[i].message !== "")
            return fields[i].message
    }
    for (i = 0; i < fields.length; ++i) {
        if (fields[i].visible && fields[i].message !== "")
            return fields[i].message
    }
    return ""
}
