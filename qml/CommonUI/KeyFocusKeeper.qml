import QtQuick

// Keeps the keys with the window's pages whenever the window is active and
// no item holds them; the pages pass the arrow, speed and hide keys on to
// the slew pad. A dialog takes the keys while it is open and, when it
// closes, gives them back to the window's content, but only if the window
// is active at that moment: one that closes while the window is in the
// background (a connect or a Go-To that ends by itself) leaves them with
// no item, and once the window is active again every key would go nowhere
// until a page took the focus. The content gets them back as from a dialog
// closed in front: a field being typed into before the dialog opened has
// them again, otherwise the pages.
QtObject {
    id: root

    // The application window.
    property var appWindow: null

    function keepKeys() {
        var w = appWindow
        if (!w || !w.active || !w.contentItem)
            return
        var holder = w.activeFocusItem
        // A field, a dialog or the pages hold them; the window's root item
        // (the content's parent) is no holder: it passes keys to no page.
        if (holder && holder !== w.contentItem.parent)
            return
        w.contentItem.forceActiveFocus()
    }

    readonly property Connections windowWatch: Connections {
        target: root.appWindow
        ignoreUnknownSignals: true
        function onActiveChanged() { root.keepKeys() }
        function onActiveFocusItemChanged() { root.keepKeys() }
    }
}
