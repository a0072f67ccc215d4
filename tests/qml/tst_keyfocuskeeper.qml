import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import "qrc:/CommonUI"

// Who has the keys once the window is active again after a dialog came and
// went: a window laid out as the main one (pages that take the keys for the
// slew pad, a field on a page, a modal dialog in the overlay), and a second
// window that takes the activation away, as another program's does.
TestCase {
    id: testCase
    name: "KeyFocusKeeper"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            id: appWindow
            width: 320
            height: 320
            visible: true

            property alias pages: pages
            property alias field: field
            property alias dialog: dialog
            // The keys the pages were given, as they hand them to the pad.
            property var padKeys: []

            GridLayout {
                id: pages
                anchors.fill: parent
                focus: true
                Keys.onPressed: function (event) {
                    appWindow.padKeys.push(event.key)
                    appWindow.padKeys = appWindow.padKeys
                    event.accepted = true
                }
                TextField {
                    id: field
                    Layout.preferredWidth: 200
                }
            }

            Dialog {
                id: dialog
                parent: Overlay.overlay
                modal: true
                width: 120
                height: 80
            }

            KeyFocusKeeper {
                appWindow: appWindow
            }
        }
    }

    Component {
        id: otherWindowComponent
        Window {
            width: 100
            height: 100
            visible: true
        }
    }

    property var win: null

    function init() {
        // A window of its own, not tied to the test's: each is activated
        // alone, as two programs' windows are.
        win = createTemporaryObject(windowComponent, null)
        win.requestActivate()
        tryVerify(function () { return win.active && win.activeFocusItem === win.pages })
    }

    function cleanup() {
        testCase.Window.window.requestActivate()
    }

    function toBackground() {
        var other = createTemporaryObject(otherWindowComponent, null)
        other.requestActivate()
        tryVerify(function () { return other.active && !win.active }, 5000, "another window took the activation")
    }

    function toFront() {
        win.requestActivate()
        tryVerify(function () { return win.active }, 5000, "the window is active again")
    }

    function openDialog() {
        win.dialog.open()
        tryVerify(function () { return win.dialog.opened })
    }

    function closeDialog() {
        win.dialog.close()
        tryVerify(function () { return !win.dialog.visible })
    }

    // The item that has the keys: the pages, the field, the dialog (its
    // own item, under the overlay), or what else it is.
    function holder() {
        var item = win.activeFocusItem
        if (item === win.pages)
            return "pages"
        if (item === win.field)
            return "field"
        if (item && item === win.dialog.contentItem.parent)
            return "dialog"
        return String(item)
    }

    function test_keysAfterADialog_data() {
        return [
            { tag: "closed by itself in the background", steps: ["open", "background", "close", "front"],
              holder: "pages" },
            { tag: "opened and closed in the background", steps: ["background", "open", "close", "front"],
              holder: "pages" },
            { tag: "closed in front", steps: ["open", "background", "front", "close"], holder: "pages" },
            { tag: "a field was typed into before it opened",
              steps: ["field", "open", "background", "close", "front"], holder: "field" },
            { tag: "still open on return", steps: ["background", "open", "front"], holder: "dialog" },
        ]
    }

    function test_keysAfterADialog(data) {
        for (var i = 0; i < data.steps.length; ++i) {
            switch (data.steps[i]) {
            case "open": openDialog(); break
            case "close": closeDialog(); break
            case "background": toBackground(); break
            case "front": toFront(); break
            case "field":
                win.field.text = "abc"
                win.field.cursorPosition = 1
                win.field.forceActiveFocus()
                break
            }
        }
        compare(holder(), data.holder)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Plus)
        compare(win.padKeys, data.holder === "pages" ? [Qt.Key_Right, Qt.Key_Plus] : [],
                "the keys the pages passed on to the pad")
        if (data.holder === "field")
            compare(win.field.text, "ab+c", "the field took them where its cursor was")
    }
}
