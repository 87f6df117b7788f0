.pragma library

// Footer estimates of the window: expected time, memory and complexity of a
// sweep of p observation points × n frequencies with method m.  The texts
// show the doubles as they come out, so every formula keeps its order of
// operations.

// Per method index: relative cost of one point and the time divisor.  Shi
// (1) integrates over the aperture in two dimensions and dwarfs the others.
var costs = [
    [1, 1000000],     // Robinson
    [1000, 2000000],  // Shi
    [2, 1000000],     // Po'ad
    [3, 1000000],     // Vessik
    [3, 1000000],     // Nie, waveguide diagrams
    [1, 1000000],     // Ren
    [3, 1000000],     // Dehkhoda
    [10, 1000000],    // Nie, array
    [14, 1000000],    // Wamg
    [10, 1000000]     // reserved index
]

// An unknown index is estimated as the heaviest method, so that the warning
// errs on the safe side.
function costOf(m) {
    return costs[m] !== undefined ? costs[m] : [14, 1000000]
}

// Seconds.
function time(p, n, m) {
    var c = costOf(m)
    return ((c[0] * p) * n) / c[1]
}

// 1 and above means "more than the machine should be asked to do".
function complexity(p, n, m) {
    var c = costOf(m)
    return ((c[0] * p) * n) / (c[1] * 10)
}

// Megabytes: the result points (three doubles each) plus the program's own
// share; Math.round rounds halves up.
function memory(p, n) {
    var cells = ((100 / p) * n) * 3
    return Math.round((((cells * 8) / 1024) / 1024) + (cells / 1024) + 50)
}

// Colour of the complexity bar for the clamped value v.  Only "red" stops
// the walk to the results page with a warning.
function colour(v) {
    if (v > 0.7)
        return "red"
    if (v > 0.6)
        return "orange"
    if (v > 0.4)
        return "yellow"
    return "green"
}
