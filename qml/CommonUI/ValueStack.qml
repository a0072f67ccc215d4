import QtQml

// A value that pages override while they are shown: `value` is the last
// pushed value, or `defaultValue` when nothing is pushed. A page pushes in
// StackView.onActivating and pops in StackView.onDeactivating.
//
// A StackView lets the page coming in activate before the page going out
// deactivates, so a plain pop by the page going out would take the new
// page's value. A page that passes itself as `owner` to both calls pops
// only its own value.
QtObject {
    property var defaultValue
    property var list: []
    // Who pushed each entry of `list` (null for a push without owner).
    property var owners: []
    readonly property var value: list.length > 0 ? list[list.length - 1] : defaultValue

    function push(v, owner) {
        list.push(v)
        owners.push(owner === undefined ? null : owner)
        list = list  // the array changed in place: make bindings on `value` re-read it
    }

    function pop(owner) {
        var at = list.length - 1
        if (owner !== undefined) {
            while (at >= 0 && owners[at] !== owner)
                --at
        }
        if (at < 0)
            return
        list.splice(at, 1)
        owners.splice(at, 1)
        list = list
    }
}
