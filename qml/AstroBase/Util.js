// Number and angle texts shared by the location page and its inputs.
.pragma library

// Rounds to `decimals` places, halves upwards.
function roundHalfUp(x, decimals) {
    var f = Math.pow(10, decimals)
    return Math.floor(x * f + 0.5) / f
}

// The shortest decimal form of a number already rounded to two places:
// 7.5, not 07.50; 6, not 06.
function shortestText(x) {
    return String(roundHalfUp(x, 2))
}

// A plain decimal number ("12", "-7.5", ".5"), blanks around allowed; NaN
// for anything else. Number() alone would also read "0x10" as 16, "1e1" as
// 10 and "Infinity" as a number.
function decimalValue(text) {
    var t = String(text).trim()
    return /^[+-]?(\d+\.?\d*|\.\d+)$/.test(t) ? Number(t) : NaN
}

// A field's text as a number: blank or unreadable text counts as 0.
function textToNumber(text) {
    var v = decimalValue(text)
    return isNaN(v) ? 0 : v
}

function clamp(v, lo, hi) {
    return Math.min(hi, Math.max(lo, v))
}

// The whole-number part of a text, with its sign: "123.7" gives 123,
// "-12.5" gives -12; NaN when the text holds no number.
function wholePart(text) {
    return Math.trunc(decimalValue(text))
}

// Whole degrees, two-digit arc-minutes (rounded, halves upwards) and the
// hemisphere letter of the unrounded value's sign; no letter at exactly 0.
// 51.4769 gives 51°29′ + positive letter.
function sensorAngleText(deg, positiveLetter, negativeLetter) {
    var totalMinutes = Math.floor(Math.abs(deg) * 60 + 0.5)
    var d = Math.floor(totalMinutes / 60)
    var m = totalMinutes % 60
    var letter = deg > 0 ? positiveLetter : (deg < 0 ? negativeLetter : "")
    return d + "\u00B0" + (m < 10 ? "0" : "") + m + "\u2032" + letter
}

// Degrees, minutes and seconds of |deg| rounded to 0.01 arc-second, worked
// in whole hundredths of an arc-second so that 10.1 gives 10, 6, 0 and never
// 10, 5, 60.
function splitDms(deg) {
    var hundredths = Math.floor(Math.abs(deg) * 360000 + 0.5)
    var d = Math.floor(hundredths / 360000)
    var rest = hundredths - d * 360000
    var m = Math.floor(rest / 6000)
    var s = (rest - m * 6000) / 100
    return { deg: d, min: m, sec: s }
}
