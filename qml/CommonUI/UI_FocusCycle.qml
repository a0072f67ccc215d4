import QtQml

// The game controller's focus over a page's controls, in a fixed order,
// wrapping at both ends. A control with a `hasBorderColor` property shows
// the focus frame while it has the focus.
QtObject {
    property var elements: []
    property int index: -1

    readonly property var current: index >= 0 && index < elements.length ? elements[index] : null

    function frame(item, on) {
        if (item && item.hasBorderColor !== undefined)
            item.hasBorderColor = on
    }

    // Moves one control back (-1) or on (+1); visible controls only.
    function move(step) {
        var n = elements.length
        if (n === 0)
            return
        frame(current, false)
        var i = index
        for (var tries = 0; tries < n; ++tries) {
            i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n
            if (elements[i].visible !== false)
                break
        }
        index = i
        frame(current, true)
        if (current && current.forceActiveFocus)
            current.forceActiveFocus()
    }

    function clear() {
        frame(current, false)
        index = -1
    }
}
