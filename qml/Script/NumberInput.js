// Reading numbers that the user types into a field, the same way in every
// numeric field: an optional sign, digits, and at most `decimals` digits
// after a decimal point ("." or ","), within [bottom, top]. Anything else,
// including an exponent, blanks inside the number or text after it, is not
// a number the field takes.
.pragma library

function parse(text, bottom, top, decimals, emptyValue) {
    var t = String(text).trim()
    if (t.length === 0)
        return emptyValue === undefined ? NaN : emptyValue
    var m = /^([+-]?)(\d*)(?:[.,](\d*))?$/.exec(t)
    if (!m || (m[2].length === 0 && (m[3] === undefined || m[3].length === 0)))
        return NaN
    var fraction = m[3] === undefined ? "" : m[3]
    if (fraction.length > (decimals || 0))
        return NaN
    var v = Number(m[1] + (m[2].length ? m[2] : "0") + (fraction.length ? "." + fraction : ""))
    if (!isFinite(v) || v < bottom || v > top)
        return NaN
    return v
}

// `value` with `decimals` decimals; a value that rounds to zero is "0.0",
// not "-0.0".
function fixed(value, decimals) {
    var text = Number(value).toFixed(decimals || 0)
    return /^-0(\.0*)?$/.test(text) ? text.substring(1) : text
}

// The text a field shows for a value: with `decimals` decimals, or in its
// shortest form when decimals is below 0.
function format(value, decimals) {
    if (decimals < 0)
        return String(Number(value) + 0)
    return fixed(value, decimals)
}

// `value` moved by `step`, rounded to `decimals` digits before it is kept
// within [bottom, top], so that repeated steps do not gather rounding
// errors and a step past a bound stops at the bound.
function stepped(value, step, bottom, top, decimals) {
    var scale = Math.pow(10, decimals || 0)
    var v = Math.round((value + step) * scale) / scale
    return Math.min(top, Math.max(bottom, v))
}
