import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Telk.AstroBase
import Telk.Mirazon

// A page of the mount's settings and operations that the game controller
// can drive: left/up and right/down move a focus frame over `focusControls`
// in their order (wrapping at both ends, hidden controls left out), OK
// presses the focused control, plus and minus step a focused slider, number
// field (by its step, or by 1 when it has none) or list by one step,
// stopping at its ends; the Go-To key presses `goToControl`, when the page
// names one. The controller is ignored
// while the page is hidden or a pop-up of the main header is open. The page
// also gives its content the connected mount (`mount`, null when there is
// none). A page that acts on keys of its own handles `controllerEvent`,
// sent for every key that reaches the page (down and up alike) after the
// base has acted on it.
Page {
    id: root

    signal controllerEvent(int event, int key, int keyAction, real value)

    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property var mount: mountConnection ? mountConnection.mount : null
    readonly property bool connected: !!mount

    property var focusControls: []
    property var goToControl: null
    property int focusIndex: -1
    readonly property var focusedControl: focusIndex >= 0 && focusIndex < focusControls.length
                                          ? focusControls[focusIndex] : null

    function moveFocus(step) {
        var n = focusControls.length
        if (n === 0)
            return
        var i = focusIndex
        for (var tries = 0; tries < n; ++tries) {
            i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n
            if (focusControls[i].visible)
                break
        }
        focusIndex = i
        placeFrame()
    }

    function clearFocus() {
        focusIndex = -1
    }

    function placeFrame() {
        var c = focusedControl
        if (!c)
            return
        var p = c.mapToItem(root.contentItem, 0, 0)
        frame.x = p.x - 2
        frame.y = p.y - 2
        frame.width = c.width + 4
        frame.height = c.height + 4
    }

    // OK on the focused control.
    function press(c) {
        if (!c || !c.enabled)
            return
        if (c.toggle !== undefined && c.checkable) {
            c.toggle()
            c.toggled()
        } else if (c.clicked !== undefined) {
            c.clicked()
        } else if (c.stepBy !== undefined) {
            // A field has nothing to press.
        } else if (c.currentIndex !== undefined && c.count !== undefined) {
            stepList(c, 1, true)
        }
    }

    function stepList(c, direction, wrap) {
        var i = c.currentIndex + direction
        if (wrap)
            i = (i + c.count) % c.count
        if (i < 0 || i >= c.count || i === c.currentIndex)
            return
        c.currentIndex = i
        c.activated(i)
    }

    // Plus (+1) or minus (-1) on the focused control.
    function stepControl(c, direction) {
        if (!c || !c.enabled)
            return
        if (c.stepBy !== undefined) {
            c.stepBy(direction, c.step > 0 ? c.step : 1)
        } else if (c.increase !== undefined && c.valueModified !== undefined) {
            // A spin box.
            var before = c.value
            if (direction > 0)
                c.increase()
            else
                c.decrease()
            if (c.value !== before)
                c.valueModified()
        } else if (c.valueMin !== undefined) {
            var v = Math.min(c.valueMax, Math.max(c.valueMin, c.value + direction * c.stepSize))
            if (v !== c.value) {
                c.value = v
                c.hasChanged()
            }
        } else if (c.currentIndex !== undefined && c.count !== undefined) {
            stepList(c, direction, false)
        }
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
            moveFocus(-1)
            return
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            moveFocus(1)
            return
        case HandleControllerListener.UI_OK:
            press(focusedControl)
            return
        case HandleControllerListener.UI_ADD:
            stepControl(focusedControl, 1)
            return
        case HandleControllerListener.UI_MINUS:
            stepControl(focusedControl, -1)
            return
        case HandleControllerListener.MOUNT_GOTO_STOP:
            press(goToControl)
            return
        }
    }

    onVisibleChanged: clearFocus()

    background: null

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !(typeof inj_mainUIUtil !== "undefined" && inj_mainUIUtil.headerPopupOpened)
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
            root.controllerEvent(event, key, keyAction, value)
        }
    }

    // The focus frame, over the page's content.
    UI_FocusFrame {
        id: frame
        objectName: "controllerFocusFrame"
        parent: root.contentItem
        z: 100
        visible: !!root.focusedControl
        shown: true
    }
}
