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

var superscripts = ["⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"]

function superscript(exponent) {
    var digits = String(Math.abs(exponent)).split("").map(function(d) { return superscripts[d] })
    return (exponent < 0 ? "⁻" : "") + digits.join("")
}

// Digits in threes from the right, parted by thin spaces.
function grouped(digits) {
    var groups = []
    for (var end = digits.length; end > 0; end -= 3)
        groups.unshift(digits.substring(Math.max(0, end - 3), end))
    return groups.join("\u2009")
}

// A count as people read it: thousands parted by thin spaces below a
// million ("10 001"), three significant digits times a power of ten above
// ("8·10¹²", "1,23·10⁷" with the given decimal sign), so that no count
// grows wider than its label's place.
function count(n, decimalPoint) {
    if (!isFinite(n))
        return String(n)
    var sign = n < 0 ? "-" : ""
    var magnitude = Math.abs(n)
    if (magnitude < 1e6)
        return sign + grouped(String(Math.round(magnitude)))
    var exponent = Math.floor(Math.log(magnitude) / Math.LN10)
    var mantissa = magnitude / Math.pow(10, exponent)
    // Rounding may carry into the next power (9.996e6 gives 10.0).
    if (Number(mantissa.toPrecision(3)) >= 10) {
        exponent += 1
        mantissa /= 10
    }
    var digits = String(Number(mantissa.toPrecision(3))).replace(".", decimalPoint)
    return sign + digits + "·10" + superscript(exponent)
}
