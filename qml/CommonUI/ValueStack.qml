import QtQml

// A value that pages override while they are shown: `value` is the last
// pushed value, or `defaultValue` when nothing is pushed. A page pushes in
// StackView.onActivating and pops in StackView.onDeactivating.
QtObject {
    property var defaultValue
    property var list: []
    readonly property var value: list.length > 0 ? list[list.length - 1] : defaultValue

    function push(v) {
        list.push(v)
        list = list  // the array changed in place: make bindings on `value` re-read it
    }

    function pop() {
        if (list.length === 0)
            return
        list.pop()
        list = list
    }
}
