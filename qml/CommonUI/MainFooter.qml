import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon

// The slew pad (`inj_mainFooter`, below the pages, or beside them in
// landscape): eight direction buttons around the speed, with speed down
// and the hide/show toggle on one side and speed up and home on the other.
// Buttons held together are passed on as one state, so the model can allow
// only neighbouring directions. The mouse (or a touch), the arrow keys and
// the game controller each hold buttons of their own: a direction stays
// held while any of them holds it, and is drawn held meanwhile. The window
// hands the pad every key it does not use itself: the arrow keys move the
// mount (not during a Go-To), Shift with left or right and "+"/"-" change
// the speed, F10 hides and F11 shows the pad. Space (and Enter where the
// platform's buttons take it) presses the framed pad button, as an input
// of its own. No key acts while an input that takes typing has the keys,
// a key's repeat is never taken as its release, and the keys let go of
// what they hold when the window loses the activation or the keyboard,
// however briefly, or such an input (or a dialog) takes the keys. The game
// controller's mount keys do the same; what they hold is let go when the
// pad stops hearing them. So does a press of the mouse's left button or a
// touch: it holds its direction until its release, also once the pointer
// has slid off the button, and is let go as soon as the pad can no longer
// hear that release. An input let go so lets go only of what it held.
Pane {
    id: root

    // The window's height, which sizes the buttons.
    property real parentHeight: 0
    property bool isLandscape: false
    // Whether the direction buttons are shown.
    property bool displayControl: true
    // True while a pop-up with a pad of its own covers this one: the pad
    // then hears neither the pointer nor the game controller.
    property bool covered: false
    // The item that hands the pad the keys its items do not use (the
    // window's pages); none where every key is handed on.
    property Item keysFrom: null

    readonly property var control: typeof inj_slewingControl !== "undefined" ? inj_slewingControl : null
    readonly property bool connected: typeof inj_mountConnection !== "undefined" && inj_mountConnection.connected
    readonly property bool goToRunning: typeof inj_gotoStatus !== "undefined" && inj_gotoStatus.goToRunning
    readonly property real buttonSize: Math.max(40, Math.min(60, parentHeight > 0 ? parentHeight / 15 : 48))
    readonly property int footerPadding: typeof inj_uiSetting !== "undefined" ? inj_uiSetting.footerPadding : 1

    // Which of the eight buttons the pad holds, by button number: those
    // that any input holds.
    property var buttonDown: [false, false, false, false, false, false, false, false]
    // Which of them the mouse or a touch holds on the pad's buttons.
    property var pointerDown: [false, false, false, false, false, false, false, false]
    // Which of them an arrow key holds.
    property var keyDown: [false, false, false, false, false, false, false, false]
    // Which of them a key that presses the framed button (Space) holds, and
    // for each such key held the button it holds, by key code.
    property var framedKeyDown: [false, false, false, false, false, false, false, false]
    property var framedKeyHolds: ({})
    // The keys that press a framed button, as the platform's buttons take
    // them: Space, and Enter and Return on some desktops.
    readonly property var buttonPressKeys: typeof inj_keyboardLossWatch !== "undefined" && inj_keyboardLossWatch
                                           && inj_keyboardLossWatch.buttonPressKeys
                                           ? inj_keyboardLossWatch.buttonPressKeys : [Qt.Key_Space]
    // Which keys that press a framed button are down as far as the pad has
    // seen, by key code, as `arrowDown` for the arrows.
    property var framedKeySeen: ({})
    // Which of them the game controller holds.
    property var controllerDown: [false, false, false, false, false, false, false, false]
    // Which arrow keys are down as far as the pad has seen, by the button
    // number each stands for: a press or a repeat of the key came, and
    // neither its real release nor a let-go of the keys since.
    property var arrowDown: [false, false, false, false]
    // The key (an arrow, or one that presses the framed button) whose
    // release waits for the next key event, or 0, and the release's native
    // scan code.
    property int releasePending: 0
    property int releasePendingScanCode: 0

    function buttonEnabled(n) {
        return connected && !!control && !!control.enButton && control.enButton[n] === true
    }

    // A copy of the list with entry n set to the value: a list property
    // tells its change only when a new list is given to it.
    function withEntry(list, n, value) {
        var copy = list.slice()
        copy[n] = value
        return copy
    }

    // Sets whether one input (the name of its list: "pointerDown",
    // "keyDown", "framedKeyDown" or "controllerDown") holds button n, and
    // passes on the buttons the pad holds when they changed: a button is
    // let go only once no input holds it. A button newly held gives the
    // press's feedback.
    function setHeld(input, n, down) {
        if (root[input][n] === down)
            return
        root[input] = withEntry(root[input], n, down)
        var held = pointerDown[n] || keyDown[n] || framedKeyDown[n] || controllerDown[n]
        if (held === buttonDown[n])
            return
        buttonDown = withEntry(buttonDown, n, held)
        if (control)
            control.inputButtons(buttonDown)
        if (held && typeof inj_uiSetting !== "undefined")
            inj_uiSetting.platformFeedback()
    }

    // Button n pressed and let go with the mouse's left button or a touch.
    function press(n) {
        setHeld("pointerDown", n, true)
    }

    function release(n) {
        setHeld("pointerDown", n, false)
    }

    // True while the window's keys go to an item from which they never
    // reach the pad: one outside `keysFrom` (a dialog or pop-up that took
    // them), or none.
    function keysGoElsewhere() {
        if (!keysFrom)
            return false
        for (var item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item === keysFrom)
                return false
        }
        return true
    }

    // True while the item that has the window's keys takes typing: a text
    // field or area that is not read-only (the editor of a spin box or of
    // an editable combo box is one), or an editable control that has them
    // itself. Such an input leaves the keys it does not use (up and down,
    // right at the end of its text) to the items around it: none of them
    // is meant for the mount.
    function typingHasTheKeys() {
        var item = root.Window.activeFocusItem
        if (!item)
            return false
        if (item instanceof TextInput || item instanceof TextEdit)
            return !item.readOnly
        return item.editable === true
    }

    // Lets go of every button a key holds, and forgets a release still
    // waiting and which keys were down: their releases may go elsewhere.
    function letGoOfKeys() {
        releasePending = 0
        repeatGrace.stop()
        arrowDown = [false, false, false, false]
        for (var n = 0; n < keyDown.length; ++n)
            setHeld("keyDown", n, false)
        letGoOfFramedKeys()
    }

    // Lets go of what the keys that press the framed button hold, and
    // forgets that they are down: their releases go elsewhere once the
    // button that had the keys has lost them (one button has them at a
    // time), or the window has.
    function letGoOfFramedKeys() {
        if (releasePending !== 0 && keyButton(releasePending) < 0) {
            releasePending = 0
            repeatGrace.stop()
        }
        framedKeyHolds = {}
        framedKeySeen = {}
        for (var n = 0; n < framedKeyDown.length; ++n)
            setHeld("framedKeyDown", n, false)
    }

    // Whether a key that presses the framed button holds button n.
    function framedKeyHeld(n) {
        for (var key in framedKeyHolds) {
            if (framedKeyHolds[key] === n)
                return true
        }
        return false
    }

    function isButtonPressKey(key) {
        for (var i = 0; i < buttonPressKeys.length; ++i) {
            if (buttonPressKeys[i] === key)
                return true
        }
        return false
    }

    // Whether the window system says that the key with this scan code is
    // held down now: true, false, or undefined where it cannot say.
    function keyHeldDown(scanCode) {
        if (typeof inj_keyboardLossWatch === "undefined" || !inj_keyboardLossWatch
                || typeof inj_keyboardLossWatch.isKeyDown !== "function")
            return undefined
        return inj_keyboardLossWatch.isKeyDown(scanCode)
    }

    // The waiting release, taken as real, unless the window system says the
    // key is still held down: then the release was a repeat's whose press
    // is late (a busy window system or application), and it waits on for
    // that press or until the key is up. It lets go only of what the key
    // holds: a button the mouse or the game controller holds too stays
    // held.
    function endPendingRelease() {
        var key = releasePending
        if (key === 0)
            return
        if (keyHeldDown(releasePendingScanCode) === true) {
            repeatGrace.restart()
            return
        }
        releasePending = 0
        repeatGrace.stop()
        var n = keyButton(key)
        if (n < 0) {
            releaseFramedKey(key)
            return
        }
        setArrowDown(n, false)
        setHeld("keyDown", n, false)
    }

    // The real release of a key that presses the framed button: it lets go
    // of the button it held.
    function releaseFramedKey(key) {
        var seen = Object.assign({}, framedKeySeen)
        delete seen[key]
        framedKeySeen = seen
        if (!(key in framedKeyHolds))
            return
        var n = framedKeyHolds[key]
        var holds = Object.assign({}, framedKeyHolds)
        delete holds[key]
        framedKeyHolds = holds
        setHeld("framedKeyDown", n, framedKeyHeld(n))
    }

    // A key pressed on pad button n while it has the keys. Space (Enter on
    // some desktops) presses the button as the button itself would, but as
    // the arrows do: its repeats, marked or as a release and a press at
    // once, are no release and no new press. Other keys go on to the
    // window's handler.
    function handleFramedKeyPressed(n, event) {
        if (!isButtonPressKey(event.key))
            return
        event.accepted = true
        var key = event.key
        var repeat = event.isAutoRepeat
        if (releasePending !== 0 && releasePending === key) {
            releasePending = 0
            repeatGrace.stop()
            repeat = true
        } else {
            endPendingRelease()
            // As for an arrow: a press marked as a repeat of a key not down
            // is a new press.
            if (repeat && !framedKeySeen[key])
                repeat = false
        }
        if (!framedKeySeen[key]) {
            var seen = Object.assign({}, framedKeySeen)
            seen[key] = true
            framedKeySeen = seen
        }
        if (repeat || key in framedKeyHolds || !buttonEnabled(n))
            return
        var holds = Object.assign({}, framedKeyHolds)
        holds[key] = n
        framedKeyHolds = holds
        setHeld("framedKeyDown", n, true)
    }

    function handleFramedKeyReleased(n, event) {
        if (!isButtonPressKey(event.key))
            return
        event.accepted = true
        var key = event.key
        if (event.isAutoRepeat) {
            if (!framedKeySeen[key]) {
                var seen = Object.assign({}, framedKeySeen)
                seen[key] = true
                framedKeySeen = seen
            }
            return
        }
        endPendingRelease()
        releasePending = key
        releasePendingScanCode = event.nativeScanCode || 0
        repeatGrace.restart()
    }

    function setArrowDown(n, down) {
        if (arrowDown[n] !== down)
            arrowDown = withEntry(arrowDown, n, down)
    }

    function stepRate(add) {
        if (control)
            control.incrementIntRate(add)
    }

    // The pad button an arrow key stands for, or -1.
    function keyButton(key) {
        switch (key) {
        case Qt.Key_Right: return 0
        case Qt.Key_Left: return 1
        case Qt.Key_Up: return 2
        case Qt.Key_Down: return 3
        }
        return -1
    }

    function handleKeyPressed(event) {
        if (typingHasTheKeys())
            return
        var key = event.key
        var n = keyButton(key)
        // A press of the key whose release waits is its repeat; any other
        // key event makes that release real.
        var repeat = event.isAutoRepeat
        if (releasePending !== 0 && releasePending === key) {
            releasePending = 0
            repeatGrace.stop()
            repeat = true
        } else {
            endPendingRelease()
            // A press marked as a repeat of an arrow that is not down is a
            // new press: an X11 window that saw a held key's repeats but not
            // its release (it went to another window) marks so the key's
            // next press. A key still held as the window comes back repeats
            // as a release and a press, both marked: the release tells the
            // pad that the key is down, and its presses stay repeats.
            if (repeat && n >= 0 && !arrowDown[n])
                repeat = false
        }
        if (n >= 0)
            setArrowDown(n, true)
        if ((event.modifiers & Qt.ShiftModifier) && (key === Qt.Key_Left || key === Qt.Key_Right)) {
            if (!repeat)
                stepRate(key === Qt.Key_Right)
            event.accepted = true
            return
        }
        switch (key) {
        case Qt.Key_Plus:
            stepRate(true)
            event.accepted = true
            return
        case Qt.Key_Minus:
            stepRate(false)
            event.accepted = true
            return
        case Qt.Key_F10:
            displayControl = false
            event.accepted = true
            return
        case Qt.Key_F11:
            displayControl = true
            event.accepted = true
            return
        }
        if (n < 0)
            return
        if (repeat) {
            if (keyDown[n])
                event.accepted = true
            return
        }
        if (goToRunning || !buttonEnabled(n))
            return
        setHeld("keyDown", n, true)
        event.accepted = true
    }

    // A held key's repeats come as presses marked as repeats, as a release
    // and a press both marked, or, from an X11 server with key auto-repeat
    // on, as a release and a press at once, neither marked: an arrow's
    // release is taken as real only when no press of the same key follows
    // it at once and, where the window system can say, once the key is up.
    // A button the key holds is let go whatever happened meanwhile (a
    // Go-To, a field that took the keys), so no axis keeps moving.
    function handleKeyReleased(event) {
        var key = event.key
        var n = keyButton(key)
        if (event.isAutoRepeat) {
            if (n >= 0) {
                setArrowDown(n, true)
                if (keyDown[n])
                    event.accepted = true
            }
            return
        }
        endPendingRelease()
        if (n < 0)
            return
        releasePending = key
        releasePendingScanCode = event.nativeScanCode || 0
        repeatGrace.restart()
        if (keyDown[n])
            event.accepted = true
    }

    // How long a release waits for the press that would make it a repeat:
    // such a press comes within a millisecond, in the same batch of events,
    // and a real release is held back no longer than this. A release whose
    // key is still held down asks again after as long.
    Timer {
        id: repeatGrace
        interval: 30
        onTriggered: root.endPendingRelease()
    }

    // A key let go while another window has the activation is never told
    // here, nor one let go while a dialog or pop-up has the keys; a field
    // that takes the keys takes them from the pad too.
    Window.onActiveChanged: {
        if (!Window.active)
            letGoOfKeys()
    }
    // A loss of the keyboard too short for the platform to deactivate the
    // window (another window took the keys for a moment): a release made
    // meanwhile went there.
    Connections {
        target: typeof inj_keyboardLossWatch !== "undefined" ? inj_keyboardLossWatch : null
        ignoreUnknownSignals: true
        function onKeyboardLost(window) {
            if (window === root.Window.window)
                root.letGoOfKeys()
        }
    }
    Window.onActiveFocusItemChanged: {
        if (typingHasTheKeys() || keysGoElsewhere())
            letGoOfKeys()
    }

    function handleControllerAction(event, key, keyAction, value) {
        var n = -1
        switch (event) {
        case HandleControllerListener.MOUNT_RIGHT: n = 0; break
        case HandleControllerListener.MOUNT_LEFT: n = 1; break
        case HandleControllerListener.MOUNT_UP: n = 2; break
        case HandleControllerListener.MOUNT_DOWN: n = 3; break
        case HandleControllerListener.MOUNT_SPEEND_ADD:
        case HandleControllerListener.MOUNT_SPEEND_MINUS:
            if (keyAction === HandleController.DOWN)
                stepRate(event === HandleControllerListener.MOUNT_SPEEND_ADD)
            return
        case HandleControllerListener.UI_HIDE_FOOTER:
            if (keyAction === HandleController.DOWN && visible)
                displayControl = !displayControl
            return
        default:
            return
        }
        if (keyAction === HandleController.DOWN) {
            if (buttonEnabled(n))
                setHeld("controllerDown", n, true)
        } else {
            setHeld("controllerDown", n, false)
        }
    }

    // Lets go of every button the game controller holds: its releases no
    // longer reach the pad.
    function letGoOfController() {
        for (var n = 0; n < controllerDown.length; ++n)
            setHeld("controllerDown", n, false)
    }

    // Whether the game controller's events reach the pad: not while it is
    // hidden, nor while a pop-up with a pad of its own covers it.
    readonly property bool hearsController: visible && !covered
    onHearsControllerChanged: {
        if (!hearsController)
            letGoOfController()
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.hearsController
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    padding: 4
    bottomPadding: isLandscape ? 4 : 4 + footerPadding
    rightPadding: isLandscape ? 4 + footerPadding : 4

    component PadButton: UI_Button {
        id: padButton
        property int number: -1
        // Pulses red while the centring page asks for a final move this way.
        property bool prompt: false

        implicitWidth: root.buttonSize
        implicitHeight: root.buttonSize
        topInset: 2
        bottomInset: 2
        leftInset: 2
        rightInset: 2
        enabled: root.buttonEnabled(number)
        // Drawn held while the pad holds its direction, by whatever input:
        // also while the mouse that pressed it has slid off it.
        down: root.buttonDown[number] === true
        opacity: root.connected ? 1.0 : 0.5
        font.pixelSize: root.buttonSize * 0.4
        // Space (Enter on some desktops) on the framed button is the pad's,
        // before the button sees it: the button would take each of its
        // repeats as a release and a press. The mouse and touches go to the
        // area below.
        Keys.onPressed: function (event) { root.handleFramedKeyPressed(number, event) }
        Keys.onReleased: function (event) { root.handleFramedKeyReleased(number, event) }
        // Its release goes where the keys went.
        onActiveFocusChanged: {
            if (!activeFocus)
                root.letGoOfFramedKeys()
        }

        // A press of the mouse's left button or a touch holds the direction
        // until its release, wherever the pointer has moved meanwhile, and
        // is let go as soon as the pointer is lost: the window deactivated,
        // the button hidden or disabled, its grab taken, a touch cancelled
        // by the system. A button tells neither the release nor the loss of
        // a pointer that slid off it; the area tells both. The mouse and a
        // finger on one button each hold it until their own end: the area
        // tells the release or loss of the last of them. Each button's area
        // takes a touch of its own, so two fingers hold two buttons.
        PressArea {
            id: pressArea
            anchors.fill: parent
            onPressed: {
                // The button takes the keys, as a click on a button does.
                if (padButton.focusPolicy & Qt.ClickFocus)
                    padButton.forceActiveFocus(Qt.MouseFocusReason)
                root.press(padButton.number)
            }
            onReleased: root.release(padButton.number)
            onCanceled: root.release(padButton.number)
        }

        // Whether the pointer that pressed the button is still heard: not
        // once the window is deactivated, the button hidden (the pad folded
        // away, or a page in its place) or disabled (the mount
        // disconnected, or its direction ruled out), nor while a pop-up with
        // a pad of its own covers the pad. A press no longer heard is let
        // go at once, and the area forgets it: whatever reaches the button
        // later does nothing, and the next press is a press. A press that
        // comes as the pad starts hearing (a click that activates the
        // window) is held.
        readonly property bool hearsPointer: visible && enabled && Window.active && !root.covered
        onHearsPointerChanged: {
            if (!hearsPointer) {
                pressArea.letGo()
                root.release(number)
            }
        }

        Rectangle {
            id: promptOverlay
            anchors.fill: parent
            anchors.margins: 2
            radius: 2
            color: "red"
            opacity: 0
            visible: padButton.prompt
            SequentialAnimation on opacity {
                running: padButton.prompt
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 0.3; duration: 1000 }
                NumberAnimation { from: 0.3; to: 0; duration: 1000 }
            }
        }
    }

    component SideButton: UI_Button {
        implicitWidth: root.buttonSize
        implicitHeight: root.buttonSize
        topInset: 2
        bottomInset: 2
        leftInset: 2
        rightInset: 2
        flat: true
        font.pixelSize: root.buttonSize * 0.4
    }

    readonly property var promptButton: control && control.promptButton ? control.promptButton : [false, false]

    contentItem: GridLayout {
        flow: root.isLandscape ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rows: root.isLandscape ? 3 : 1
        columns: root.isLandscape ? 1 : 3
        rowSpacing: 0
        columnSpacing: 0

        // The side groups take the room the pad leaves, so the pad stays in
        // the middle.
        GridLayout {
            Layout.alignment: root.isLandscape ? Qt.AlignHCenter | Qt.AlignTop : Qt.AlignLeft | Qt.AlignVCenter
            Layout.fillWidth: !root.isLandscape
            Layout.fillHeight: root.isLandscape
            flow: root.isLandscape ? GridLayout.LeftToRight : GridLayout.TopToBottom
            rowSpacing: 0
            columnSpacing: 0
            SideButton {
                objectName: "rateDown"
                visible: root.displayControl
                text: "\u2212"
                enabled: root.connected && !!root.control && root.control.intRate > 0
                onClicked: root.stepRate(false)
            }
            SideButton {
                objectName: "toggleDisplay"
                text: root.displayControl ? "\u25BC" : "\u25B2"
                onClicked: root.displayControl = !root.displayControl
            }
        }

        Grid {
            objectName: "directionPad"
            Layout.alignment: Qt.AlignCenter
            visible: root.displayControl
            columns: 3
            spacing: 0

            PadButton { objectName: "pad6"; number: 6; text: "\u2196" }
            PadButton { objectName: "pad2"; number: 2; text: "\u2191"; prompt: root.promptButton[1] === true }
            PadButton { objectName: "pad4"; number: 4; text: "\u2197" }
            PadButton { objectName: "pad1"; number: 1; text: "\u2190" }
            Label {
                objectName: "rate"
                width: root.buttonSize
                height: root.buttonSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.control ? root.control.intRate : ""
                font.pixelSize: root.buttonSize * 0.45
                font.bold: true
                opacity: root.connected ? 1.0 : 0.5
            }
            PadButton { objectName: "pad0"; number: 0; text: "\u2192"; prompt: root.promptButton[0] === true }
            PadButton { objectName: "pad7"; number: 7; text: "\u2199" }
            PadButton { objectName: "pad3"; number: 3; text: "\u2193" }
            PadButton { objectName: "pad5"; number: 5; text: "\u2198" }
        }

        GridLayout {
            Layout.alignment: root.isLandscape ? Qt.AlignHCenter | Qt.AlignBottom : Qt.AlignRight | Qt.AlignVCenter
            Layout.fillWidth: !root.isLandscape
            Layout.fillHeight: root.isLandscape
            flow: root.isLandscape ? GridLayout.LeftToRight : GridLayout.TopToBottom
            rowSpacing: 0
            columnSpacing: 0
            visible: root.displayControl
            SideButton {
                Layout.alignment: Qt.AlignRight
                objectName: "rateUp"
                text: "+"
                enabled: root.connected && !!root.control && root.control.intRate < 9
                onClicked: root.stepRate(true)
            }
            SideButton {
                Layout.alignment: Qt.AlignRight
                objectName: "home"
                text: "\u2302"
                onClicked: inj_mainUIUtil.goHome()
            }
        }
    }
}
