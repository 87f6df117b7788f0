.pragma library

// Reads the text of a parameter field.  Only "." is a decimal separator:
// "0,5" is not a number here, whatever the interface language, so that a
// mistyped value never reaches the controller.
var decimal = /^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$/

function parse(text) {
    return decimal.test(text) ? Number(text) : NaN
}
