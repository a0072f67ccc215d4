import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The slew pad over a recording model: what the keys, the mouse and the
// game controller pass on, and when they pass nothing.
TestCase {
    id: testCase
    name: "SlewPad"
    width: 428
    height: 600
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    QtObject {
        id: inj_slewingControl
        property int intRate: 5
        property var enButton: [true, true, true, true, true, true, true, true]
        property var promptButton: [false, false]
        property var inputs: []
        function inputButtons(down) {
            var copy = []
            for (var i = 0; i < down.length; ++i)
                copy.push(down[i])
            inputs.push(copy)
            inputs = inputs
        }
        function incrementIntRate(add) {
            intRate = Math.max(0, Math.min(9, intRate + (add ? 1 : -1)))
        }
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: true
    }

    QtObject {
        id: inj_gotoStatus
        property bool goToRunning: false
    }

    QtObject {
        id: inj_uiSetting
        property int footerPadding: 1
        property int feedbacks: 0
        function platformFeedback() { ++feedbacks }
    }

    QtObject {
        id: inj_handleControllerListener
        signal eventChanged(int event, int key, int keyAction, real value)
    }

    // What the window system tells of a window's keyboard, as the
    // application hands it to the pages.
    QtObject {
        id: inj_keyboardLossWatch
        signal keyboardLost(var window)
        // The scan codes of the keys held down, or null where the window
        // system cannot say.
        property var keysDown: null
        // The keys that press a framed button, as on the desktops whose
        // buttons take Enter and Return too.
        property var buttonPressKeys: [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]
        function isKeyDown(scanCode) {
            return keysDown === null ? undefined : keysDown.indexOf(scanCode) >= 0
        }
    }

    QtObject {
        id: inj_mainUIUtil
        property int homes: 0
        function goHome() { ++homes }
    }

    Component {
        id: footerComponent
        MainFooter { parentHeight: 600 }
    }

    // The pad in an item that takes the pointer's grab from it as the
    // pointer is dragged up or down.
    Component {
        id: pullerComponent
        Flickable {
            property alias pad: pulledPad
            width: 428
            height: 300
            contentHeight: 900
            flickableDirection: Flickable.VerticalFlick
            MainFooter { id: pulledPad; parentHeight: 600; width: 428 }
        }
    }

    // Inputs that may have the window's keys, and an item that takes them
    // from each.
    Component {
        id: inputsComponent
        Column {
            property alias elsewhere: elsewhere
            y: 300
            TextField { objectName: "textField"; text: "Ca" }
            TextField { objectName: "readOnlyField"; text: "Ca"; readOnly: true }
            TextArea { objectName: "textArea"; text: "Ca" }
            SpinBox { objectName: "editableSpinBox"; editable: true }
            ComboBox { objectName: "editableComboBox"; editable: true; model: ["Ca", "Ve"] }
            Button { objectName: "button"; text: "B" }
            Item { id: elsewhere; objectName: "elsewhere"; width: 10; height: 10; focus: true }
        }
    }

    // A dialog that takes the keys while it is open.
    Component {
        id: dialogComponent
        Popup {
            modal: true
            focus: true
            Item { focus: true; width: 10; height: 10 }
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

    // Runs `body` on animation time moved by hand (testAnimationClock). A
    // Timer keeps that time only while an animation runs beside it: alone,
    // Qt times it on the wall clock.
    Item {
        id: animationTimeKeeper
        NumberAnimation on x {
            id: keeperAnimation
            running: false
            from: 0
            to: 1
            duration: 1000
            loops: Animation.Infinite
        }
    }

    function onAnimationTime(body) {
        testAnimationClock.install()
        keeperAnimation.start()
        // Animations start at the next turn of the event loop.
        wait(0)
        try {
            body()
        } finally {
            keeperAnimation.stop()
            testAnimationClock.uninstall()
        }
    }

    // The test's window takes the activation (back from another one).
    function activateThisWindow() {
        var mine = testCase.Window.window
        mine.requestActivate()
        tryVerify(function () { return mine.active })
    }

    // A window of another program's takes the activation from the test's.
    function activateAnotherWindow() {
        var other = createTemporaryObject(otherWindowComponent, null)
        other.requestActivate()
        tryVerify(function () { return other.active && !testCase.Window.window.active }, 5000,
                  "another window took the activation")
    }

    property var pad: null

    function init() {
        inj_slewingControl.inputs = []
        inj_slewingControl.intRate = 5
        inj_slewingControl.enButton = [true, true, true, true, true, true, true, true]
        inj_slewingControl.promptButton = [false, false]
        inj_mountConnection.connected = true
        inj_gotoStatus.goToRunning = false
        inj_uiSetting.feedbacks = 0
        inj_keyboardLossWatch.keysDown = null
        pad = createTemporaryObject(footerComponent, testCase, { width: 428 })
    }

    // The X11 key codes of the arrows, Space and Return.
    function scanCode(k) {
        switch (k) {
        case Qt.Key_Right: return 114
        case Qt.Key_Left: return 113
        case Qt.Key_Up: return 111
        case Qt.Key_Down: return 116
        case Qt.Key_Space: return 65
        case Qt.Key_Return: return 36
        }
        return 0
    }

    // A key as the window system hands it to the test's window, to the item
    // that has its keys.
    function sendKey(k, release, autoRepeat) {
        if (release)
            testKeys.release(testCase.Window.window, k, !!autoRepeat, scanCode(k))
        else
            testKeys.press(testCase.Window.window, k, !!autoRepeat, scanCode(k))
    }

    function key(k, modifiers, autoRepeat) {
        return { key: k, modifiers: modifiers || Qt.NoModifier, isAutoRepeat: !!autoRepeat, accepted: false,
                 nativeScanCode: scanCode(k) }
    }

    // The eight-entry state with the given buttons held.
    function held(buttons) {
        var down = [false, false, false, false, false, false, false, false]
        for (var i = 0; i < buttons.length; ++i)
            down[buttons[i]] = true
        return down
    }

    function test_arrowKeysPressAndReleaseTheirButtons_data() {
        return [
            { tag: "right", key: Qt.Key_Right, button: 0 },
            { tag: "left", key: Qt.Key_Left, button: 1 },
            { tag: "up", key: Qt.Key_Up, button: 2 },
            { tag: "down", key: Qt.Key_Down, button: 3 },
        ]
    }

    function test_arrowKeysPressAndReleaseTheirButtons(data) {
        var press = key(data.key)
        pad.handleKeyPressed(press)
        verify(press.accepted)
        pad.handleKeyPressed(key(data.key, Qt.NoModifier, true))  // auto-repeat
        pad.handleKeyReleased(key(data.key, Qt.NoModifier, true))
        pad.handleKeyReleased(key(data.key))
        tryCompare(inj_slewingControl, "inputs", [held([data.button]), held([])])
        compare(inj_uiSetting.feedbacks, 1)
    }

    function test_arrowKeysDoNothingDuringAGoToOrOnADisabledButton() {
        inj_gotoStatus.goToRunning = true
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleKeyReleased(key(Qt.Key_Right))
        inj_gotoStatus.goToRunning = false
        inj_slewingControl.enButton = held([0, 2, 3, 4, 5])
        pad.handleKeyPressed(key(Qt.Key_Left))
        pad.handleKeyReleased(key(Qt.Key_Left))
        inj_mountConnection.connected = false
        pad.handleKeyPressed(key(Qt.Key_Right))
        compare(inj_slewingControl.inputs, [])
    }

    function test_aHeldKeyIsLetGoEvenAfterAGoToStarted() {
        pad.handleKeyPressed(key(Qt.Key_Up))
        inj_gotoStatus.goToRunning = true
        pad.handleKeyReleased(key(Qt.Key_Up))
        tryCompare(inj_slewingControl, "inputs", [held([2]), held([])])
    }

    function test_twoKeysHeldTogetherPassBothButtons() {
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleKeyPressed(key(Qt.Key_Up))
        pad.handleKeyReleased(key(Qt.Key_Right))
        pad.handleKeyReleased(key(Qt.Key_Up))
        tryCompare(inj_slewingControl, "inputs", [held([0]), held([0, 2]), held([2]), held([])])
    }

    // An X11 server with key auto-repeat on sends a held key's repeats as a
    // release and a press at once, neither marked as a repeat.
    function test_repeatsAsUnmarkedReleaseAndPressPairs_data() {
        return [
            { tag: "an arrow", modifiers: Qt.NoModifier, during: [held([0])], after: [held([0]), held([])],
              rate: 5 },
            { tag: "Shift with an arrow", modifiers: Qt.ShiftModifier, during: [], after: [], rate: 6 },
        ]
    }

    function test_repeatsAsUnmarkedReleaseAndPressPairs(data) {
        pad.handleKeyPressed(key(Qt.Key_Right, data.modifiers))
        for (var i = 0; i < 5; ++i) {
            pad.handleKeyReleased(key(Qt.Key_Right, data.modifiers))
            var repeat = key(Qt.Key_Right, data.modifiers)
            pad.handleKeyPressed(repeat)
            verify(repeat.accepted || data.during.length === 0, "a repeat of a held arrow is the pad's")
        }
        compare(inj_slewingControl.inputs, data.during, "while held")
        compare(inj_slewingControl.intRate, data.rate)
        pad.handleKeyReleased(key(Qt.Key_Right, data.modifiers))
        tryCompare(inj_slewingControl, "inputs", data.after, 5000, "once let go")
        compare(inj_slewingControl.intRate, data.rate)
        compare(inj_uiSetting.feedbacks, data.during.length)
    }

    // A release followed by another key is real: the pad lets go before it
    // takes the next key, so a switch of direction is not refused as a
    // direction the held one rules out.
    function test_aReleaseFollowedByAnotherKeyIsReal() {
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleKeyReleased(key(Qt.Key_Right))
        pad.handleKeyPressed(key(Qt.Key_Left))
        compare(inj_slewingControl.inputs, [held([0]), held([]), held([1])])
        pad.handleKeyReleased(key(Qt.Key_Left))
        pad.handleKeyReleased(key(Qt.Key_Shift))
        compare(inj_slewingControl.inputs, [held([0]), held([]), held([1]), held([])])
    }

    // Its release goes to the window that took the activation: the pad lets
    // go of what the keys hold, and not of what the mouse holds.
    function test_theKeysLetGoWhenTheWindowIsDeactivated() {
        activateThisWindow()
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleKeyPressed(key(Qt.Key_Up))
        activateAnotherWindow()
        tryCompare(inj_slewingControl, "inputs", [held([0]), held([0, 2]), held([2]), held([])], 5000,
                   "no key left held")
        activateThisWindow()
        pad.handleKeyPressed(key(Qt.Key_Right))
        compare(inj_slewingControl.inputs.length, 5, "the arrow acts again")
        pad.handleKeyReleased(key(Qt.Key_Right))
        tryVerify(function () { return inj_slewingControl.inputs.length === 6 })
    }

    // The window comes back after a switch to another window made while an
    // arrow, alone or with Shift, was held and repeating; its release went
    // to that window. X11 then marks the key's next press here as a repeat,
    // with no release before it: it acts as any press. A key still held
    // down as the window comes back repeats as a release and a press, both
    // marked: it moves nothing until it is pressed again. The same after a
    // loss of the keyboard too short for the window to be deactivated: the
    // window system tells it, and nothing here touches the window's
    // activation, so only the watch's signal can let the key go.
    function test_afterAReturnANewPressActsAndAKeyHeldAcrossItDoesNot_data() {
        var rows = []
        var aways = [{ how: "window", what: "another window" }, { how: "keyboard", what: "a brief loss of the keys" }]
        for (var i = 0; i < aways.length; ++i) {
            var away = aways[i]
            rows.push({ tag: "an arrow pressed again after " + away.what, away: away.how,
                        modifiers: Qt.NoModifier, heldAcross: false, inputs: [held([0]), held([])], steps: 0 },
                      { tag: "an arrow held across " + away.what, away: away.how,
                        modifiers: Qt.NoModifier, heldAcross: true, inputs: [], steps: 0 },
                      { tag: "Shift with an arrow pressed again after " + away.what, away: away.how,
                        modifiers: Qt.ShiftModifier, heldAcross: false, inputs: [], steps: 1 },
                      { tag: "Shift with an arrow held across " + away.what, away: away.how,
                        modifiers: Qt.ShiftModifier, heldAcross: true, inputs: [], steps: 0 })
        }
        return rows
    }

    function test_afterAReturnANewPressActsAndAKeyHeldAcrossItDoesNot(data) {
        activateThisWindow()
        var repeats = function () {
            for (var i = 0; i < 3; ++i) {
                pad.handleKeyReleased(key(Qt.Key_Right, data.modifiers, true))
                pad.handleKeyPressed(key(Qt.Key_Right, data.modifiers, true))
            }
        }
        pad.handleKeyPressed(key(Qt.Key_Right, data.modifiers))
        repeats()
        var before = inj_slewingControl.inputs.length
        if (data.away === "window") {
            activateAnotherWindow()
            activateThisWindow()
        } else {
            inj_keyboardLossWatch.keyboardLost(testCase.Window.window)
        }
        if (data.modifiers === Qt.NoModifier)
            compare(inj_slewingControl.inputs.slice(before), [held([])], "let go as the keys went")
        before = inj_slewingControl.inputs.length
        var rate = inj_slewingControl.intRate

        if (data.heldAcross) {
            repeats()
        } else {
            var press = key(Qt.Key_Right, data.modifiers, true)
            pad.handleKeyPressed(press)
            verify(press.accepted, "the press after the return was taken")
            repeats()
        }
        pad.handleKeyReleased(key(Qt.Key_Right, data.modifiers))
        tryCompare(pad, "releasePending", 0)
        compare(inj_slewingControl.inputs.slice(before), data.inputs)
        compare(inj_slewingControl.intRate, rate + data.steps)

        // Pressed again, the key acts.
        pad.handleKeyPressed(key(Qt.Key_Right, data.modifiers))
        if (data.modifiers === Qt.NoModifier)
            compare(inj_slewingControl.inputs.slice(before + data.inputs.length), [held([0])])
        else
            compare(inj_slewingControl.intRate, rate + data.steps + 1)
        pad.handleKeyReleased(key(Qt.Key_Right, data.modifiers))
        tryCompare(pad, "releasePending", 0)
    }

    // A loss of the keyboard lets go only of what the keys hold, and only
    // for the window that lost it.
    function test_aLossOfTheKeyboardLetsGoOnlyOfWhatItsKeysHold() {
        activateThisWindow()
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleControllerAction(HandleControllerListener.MOUNT_UP, 0, HandleController.DOWN, 0)
        var other = createTemporaryObject(otherWindowComponent, null)
        inj_keyboardLossWatch.keyboardLost(other)
        compare(inj_slewingControl.inputs, [held([0]), held([0, 2])], "another window's loss")
        inj_keyboardLossWatch.keyboardLost(testCase.Window.window)
        compare(inj_slewingControl.inputs, [held([0]), held([0, 2]), held([2])],
                "the game controller still holds its button")
        pad.handleControllerAction(HandleControllerListener.MOUNT_UP, 0, HandleController.UP, 0)
    }

    // How long a release waits for the press that would make it a repeat,
    // on animation time moved by hand: a repeat's press a few milliseconds
    // after its release is taken as one, and a real release lets go within
    // a few tens of milliseconds.
    function test_theRepeatWindow() {
        onAnimationTime(function () {
            pad.handleKeyPressed(key(Qt.Key_Right))
            pad.handleKeyReleased(key(Qt.Key_Right))
            // The release's wait starts at the next turn of the event loop.
            wait(0)
            testAnimationClock.advance(5)
            wait(0)
            pad.handleKeyPressed(key(Qt.Key_Right))
            compare(inj_slewingControl.inputs, [held([0])], "a press 5 ms after its release is its repeat")
            pad.handleKeyReleased(key(Qt.Key_Right))
            wait(0)
            testAnimationClock.advance(50)
            wait(0)
            compare(inj_slewingControl.inputs, [held([0]), held([])], "let go 50 ms after the release")
        })
    }

    // Where the window system says which keys are down, an unmarked
    // release is taken as real only once its key is up: a repeat's press
    // that comes late (a busy window system or application), after the
    // release's wait or after another key, moves nothing, and with Shift
    // does not step the speed; the real release lets go within the wait.
    function test_aLateRepeatOfAKeyStillDownMovesNothing_data() {
        return [
            { tag: "an arrow, its press after the wait", modifiers: Qt.NoModifier, other: false,
              held: [held([0])], rate: 5 },
            { tag: "an arrow, its press after another key", modifiers: Qt.NoModifier, other: true,
              held: [held([0]), held([0, 2])], rate: 5 },
            { tag: "Shift with an arrow, its press after the wait", modifiers: Qt.ShiftModifier, other: false,
              held: [], rate: 6 },
        ]
    }

    function test_aLateRepeatOfAKeyStillDownMovesNothing(data) {
        onAnimationTime(function () {
            var advance = function (ms) {
                wait(0)
                testAnimationClock.advance(ms)
                wait(0)
            }
            inj_keyboardLossWatch.keysDown = [scanCode(Qt.Key_Right)]
            pad.handleKeyPressed(key(Qt.Key_Right, data.modifiers))
            pad.handleKeyReleased(key(Qt.Key_Right, data.modifiers))
            if (data.other)
                pad.handleKeyPressed(key(Qt.Key_Up))
            advance(100)
            compare(inj_slewingControl.inputs, data.held, "held 100 ms after the release")
            var repeat = key(Qt.Key_Right, data.modifiers)
            pad.handleKeyPressed(repeat)
            verify(repeat.accepted, "the late press is the pad's")
            advance(100)
            compare(inj_slewingControl.inputs, data.held, "the late press")
            compare(inj_slewingControl.intRate, data.rate)

            inj_keyboardLossWatch.keysDown = []
            pad.handleKeyReleased(key(Qt.Key_Right, data.modifiers))
            advance(50)
            compare(inj_slewingControl.intRate, data.rate)
            if (data.held.length === 0)
                compare(inj_slewingControl.inputs, [])
            else
                compare(inj_slewingControl.inputs[data.held.length], held(data.other ? [2] : []), "let go")
            if (data.other)
                pad.handleKeyReleased(key(Qt.Key_Up))
        })
    }

    // A release still waiting for a repeat's press when the keys are let go
    // (a field takes them, or another window the activation) is forgotten
    // with them: the next press of the key acts. Animation time stands
    // still meanwhile, so the release would otherwise wait for ever.
    function test_aReleaseWaitingWhenTheKeysAreLetGoIsForgotten_data() {
        return [
            { tag: "a field takes the keys", by: "field" },
            { tag: "another window takes the activation", by: "window" },
        ]
    }

    function test_aReleaseWaitingWhenTheKeysAreLetGoIsForgotten(data) {
        activateThisWindow()
        var inputs = createTemporaryObject(inputsComponent, testCase)
        inputs.elsewhere.forceActiveFocus()
        onAnimationTime(function () {
            pad.handleKeyPressed(key(Qt.Key_Right))
            pad.handleKeyReleased(key(Qt.Key_Right))
            if (data.by === "field") {
                findChild(inputs, "textField").forceActiveFocus()
                inputs.elsewhere.forceActiveFocus()
            } else {
                activateAnotherWindow()
                activateThisWindow()
            }
            compare(inj_slewingControl.inputs, [held([0]), held([])], "let go")
            pad.handleKeyPressed(key(Qt.Key_Right))
            compare(inj_slewingControl.inputs, [held([0]), held([]), held([0])], "the next press acts")
            pad.handleKeyReleased(key(Qt.Key_Right))
        })
        tryCompare(inj_slewingControl, "inputs", [held([0]), held([]), held([0]), held([])])
    }

    // While an input that takes typing has the window's keys, the keys it
    // leaves (up and down, right at the end of its text, and any the input
    // does not take) reach the pad and do nothing there; once the keys go
    // elsewhere, or the input goes, they act again.
    function test_noKeyActsWhileAnInputTakesTyping_data() {
        return [
            { tag: "text field", name: "textField", typing: true, leave: "focus" },
            { tag: "text area", name: "textArea", typing: true, leave: "gone" },
            { tag: "editable spin box", name: "editableSpinBox", typing: true, leave: "focus" },
            { tag: "editable combo box", name: "editableComboBox", typing: true, leave: "gone" },
            { tag: "read-only field", name: "readOnlyField", typing: false, leave: "focus" },
            { tag: "button", name: "button", typing: false, leave: "focus" },
        ]
    }

    function test_noKeyActsWhileAnInputTakesTyping(data) {
        var inputs = createTemporaryObject(inputsComponent, testCase)
        var input = findChild(inputs, data.name)
        input.forceActiveFocus()
        verify(testCase.Window.activeFocusItem !== inputs.elsewhere, "the input has the keys")
        var keys = [Qt.Key_Up, Qt.Key_Down, Qt.Key_Right, Qt.Key_Plus, Qt.Key_Minus, Qt.Key_Minus, Qt.Key_F10]
        var accepted = 0
        for (var i = 0; i < keys.length; ++i) {
            var press = key(keys[i])
            pad.handleKeyPressed(press)
            if (press.accepted)
                ++accepted
            if (keys[i] === Qt.Key_Up || keys[i] === Qt.Key_Down || keys[i] === Qt.Key_Right)
                pad.handleKeyReleased(key(keys[i]))
        }
        if (data.typing) {
            compare(accepted, 0, "keys the pad took")
            compare(inj_slewingControl.inputs, [], "buttons pressed")
            compare(inj_slewingControl.intRate, 5)
            verify(pad.displayControl)
        } else {
            compare(accepted, keys.length)
            compare(inj_slewingControl.inputs, [held([2]), held([]), held([3]), held([]), held([0]), held([])])
            compare(inj_slewingControl.intRate, 4)
            verify(!pad.displayControl)
        }

        // Another item takes the keys, or the input leaves the window as a
        // page that closes does.
        if (data.leave === "focus")
            inputs.elsewhere.forceActiveFocus()
        else
            inputs.parent = null
        var before = inj_slewingControl.inputs.length
        var press = key(Qt.Key_Up)
        pad.handleKeyPressed(press)
        verify(press.accepted)
        compare(inj_slewingControl.inputs.length, before + 1)
        compare(inj_slewingControl.inputs[before], held([2]))
        pad.handleKeyReleased(key(Qt.Key_Up))
        tryVerify(function () { return inj_slewingControl.inputs.length === before + 2 })
    }

    // An input that takes the keys while an arrow holds a button lets it
    // go (its release may never reach the pad); what the game controller
    // holds stays held.
    function test_anInputThatTakesTheKeysLetsGoOfAHeldArrow() {
        var inputs = createTemporaryObject(inputsComponent, testCase)
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleControllerAction(HandleControllerListener.MOUNT_DOWN, 0, HandleController.DOWN, 0)
        compare(inj_slewingControl.inputs, [held([0]), held([0, 3])])
        findChild(inputs, "textField").forceActiveFocus()
        compare(inj_slewingControl.inputs, [held([0]), held([0, 3]), held([3])],
                "the game controller still holds its button")
        pad.handleControllerAction(HandleControllerListener.MOUNT_DOWN, 0, HandleController.UP, 0)
    }

    // The keys' releases reach the pad whatever has the keys: an arrow
    // pressed in a read-only field that then becomes editable (the keys
    // stay where they were, so nothing lets the arrow go) is let go by its
    // release.
    function test_aReleaseLetsGoOnceTheFieldTakesTyping() {
        var inputs = createTemporaryObject(inputsComponent, testCase)
        var field = findChild(inputs, "readOnlyField")
        field.forceActiveFocus()
        pad.handleKeyPressed(key(Qt.Key_Right))
        compare(inj_slewingControl.inputs, [held([0])])
        field.readOnly = false
        verify(pad.typingHasTheKeys())
        pad.handleKeyReleased(key(Qt.Key_Right))
        tryCompare(inj_slewingControl, "inputs", [held([0]), held([])])
    }

    // An arrow typed into a field moves nothing, its release included: a
    // direction the game controller holds stays held until the controller
    // lets it go.
    function test_anArrowReleasedInAFieldLeavesTheControllersDirectionHeld() {
        var inputs = createTemporaryObject(inputsComponent, testCase)
        pad.handleControllerAction(HandleControllerListener.MOUNT_RIGHT, 0, HandleController.DOWN, 0)
        findChild(inputs, "textField").forceActiveFocus()
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleKeyReleased(key(Qt.Key_Right))
        tryCompare(pad, "releasePending", 0)
        compare(inj_slewingControl.inputs, [held([0])], "the game controller still holds its button")
        pad.handleControllerAction(HandleControllerListener.MOUNT_RIGHT, 0, HandleController.UP, 0)
        compare(inj_slewingControl.inputs, [held([0]), held([])])
    }

    // A dialog that opens while an arrow holds a button takes the keys: the
    // key's release never reaches the pad, which lets the button go as the
    // dialog takes them. The game controller's button stays held; once the
    // dialog has closed, the arrows act again.
    function test_aDialogThatTakesTheKeysLetsGoOfAHeldArrow() {
        pad.keysFrom = testCase
        testCase.forceActiveFocus()
        pad.handleKeyPressed(key(Qt.Key_Left))
        pad.handleControllerAction(HandleControllerListener.MOUNT_UP, 0, HandleController.DOWN, 0)
        compare(inj_slewingControl.inputs, [held([1]), held([1, 2])])
        var dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        tryVerify(function () { return dialog.opened })
        compare(inj_slewingControl.inputs, [held([1]), held([1, 2]), held([2])])
        dialog.close()
        tryVerify(function () { return !dialog.visible })
        testCase.forceActiveFocus()
        pad.handleKeyPressed(key(Qt.Key_Left))
        compare(inj_slewingControl.inputs[3], held([1, 2]))
        pad.handleKeyReleased(key(Qt.Key_Left))
        pad.handleControllerAction(HandleControllerListener.MOUNT_UP, 0, HandleController.UP, 0)
    }

    function test_speedAndVisibilityKeys() {
        pad.handleKeyPressed(key(Qt.Key_Right, Qt.ShiftModifier))
        compare(inj_slewingControl.intRate, 6)
        pad.handleKeyPressed(key(Qt.Key_Left, Qt.ShiftModifier))
        pad.handleKeyPressed(key(Qt.Key_Minus))
        compare(inj_slewingControl.intRate, 4)
        pad.handleKeyPressed(key(Qt.Key_Plus))
        compare(inj_slewingControl.intRate, 5)
        compare(inj_slewingControl.inputs, [], "Shift with an arrow moves nothing")

        pad.handleKeyPressed(key(Qt.Key_F10))
        verify(!pad.displayControl)
        verify(!findChild(pad, "directionPad").visible)
        pad.handleKeyPressed(key(Qt.Key_F11))
        verify(pad.displayControl)
    }

    // A click takes the keys from a field being typed into, as a click on
    // any button does: the arrows work the pad again.
    function test_theMouseHoldsAPadButton() {
        activateThisWindow()
        var inputs = createTemporaryObject(inputsComponent, testCase)
        findChild(inputs, "textField").forceActiveFocus()
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        mousePress(right)
        compare(inj_slewingControl.inputs, [held([0])])
        verify(!pad.typingHasTheKeys(), "the field gave up the keys")
        mouseRelease(right)
        compare(inj_slewingControl.inputs, [held([0]), held([])])
    }

    // Space presses the framed pad button until it is let go.
    function test_spacePressesTheFramedPadButton() {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        right.forceActiveFocus(Qt.TabFocusReason)
        keyPress(Qt.Key_Space)
        compare(inj_slewingControl.inputs, [held([0])])
        keyRelease(Qt.Key_Space)
        // A release waits a moment for the press that would make it a repeat.
        tryCompare(inj_slewingControl, "inputs", [held([0]), held([])])
    }

    // A key that presses the framed pad button, held: its repeats come as a
    // release and a press both marked as repeats, or, from an X11 server
    // with key auto-repeat on, as a release and a press at once, neither
    // marked. The direction is held once, from the press to the real
    // release, and drawn held throughout.
    function test_aFramedKeyHeldHoldsItsDirectionUntilItsRealRelease_data() {
        return [
            { tag: "Space, repeats marked", key: Qt.Key_Space, marked: true },
            { tag: "Space, repeats unmarked", key: Qt.Key_Space, marked: false },
            { tag: "Return, repeats marked", key: Qt.Key_Return, marked: true },
            { tag: "Return, repeats unmarked", key: Qt.Key_Return, marked: false },
        ]
    }

    function test_aFramedKeyHeldHoldsItsDirectionUntilItsRealRelease(data) {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        right.forceActiveFocus(Qt.TabFocusReason)
        sendKey(data.key)
        for (var i = 0; i < 10; ++i) {
            sendKey(data.key, true, data.marked)
            compare(inj_slewingControl.inputs, [held([0])], "the repeat's release")
            verify(right.down, "drawn held")
            sendKey(data.key, false, data.marked)
        }
        compare(inj_slewingControl.inputs, [held([0])], "while held")
        sendKey(data.key, true)
        tryCompare(inj_slewingControl, "inputs", [held([0]), held([])], 5000, "let go")
        verify(!right.down, "drawn released")
        // The next press is a press.
        sendKey(data.key)
        compare(inj_slewingControl.inputs, [held([0]), held([]), held([0])])
        sendKey(data.key, true)
        tryCompare(inj_slewingControl, "inputs", [held([0]), held([]), held([0]), held([])])
    }

    // Where the window system says which keys are down, Space's unmarked
    // release is taken as real only once the key is up: a repeat's press
    // that comes late moves nothing, and the real release lets go.
    function test_aLateRepeatOfSpaceStillDownMovesNothing() {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        right.forceActiveFocus(Qt.TabFocusReason)
        onAnimationTime(function () {
            var advance = function (ms) {
                wait(0)
                testAnimationClock.advance(ms)
                wait(0)
            }
            inj_keyboardLossWatch.keysDown = [scanCode(Qt.Key_Space)]
            sendKey(Qt.Key_Space)
            sendKey(Qt.Key_Space, true)
            advance(100)
            compare(inj_slewingControl.inputs, [held([0])], "held 100 ms after the release")
            sendKey(Qt.Key_Space)
            advance(100)
            compare(inj_slewingControl.inputs, [held([0])], "the late press")
            inj_keyboardLossWatch.keysDown = []
            sendKey(Qt.Key_Space, true)
            advance(50)
            compare(inj_slewingControl.inputs, [held([0]), held([])], "let go")
        })
    }

    // Space held on a framed button as the window loses the keys or the
    // button loses them: its release goes elsewhere, so what it holds is
    // let go, and Space still held as the keys come back moves nothing
    // until it is pressed again; what the mouse holds stays held.
    function test_whatSpaceHoldsIsLetGoWithTheKeys_data() {
        return [
            { tag: "the keyboard lost", lose: function () { inj_keyboardLossWatch.keyboardLost(testCase.Window.window) } },
            { tag: "another pad button framed", lose: function () { findChild(pad, "pad2").forceActiveFocus(Qt.TabFocusReason) } },
        ]
    }

    function test_whatSpaceHoldsIsLetGoWithTheKeys(data) {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        var up = findChild(pad, "pad2")
        waitForRendering(pad)
        mousePress(up)
        right.forceActiveFocus(Qt.TabFocusReason)
        sendKey(Qt.Key_Space)
        compare(inj_slewingControl.inputs, [held([2]), held([0, 2])])
        data.lose()
        compare(inj_slewingControl.inputs, [held([2]), held([0, 2]), held([2])], "the mouse still holds its direction")
        right.forceActiveFocus(Qt.TabFocusReason)
        for (var i = 0; i < 3; ++i) {
            sendKey(Qt.Key_Space, true, true)
            sendKey(Qt.Key_Space, false, true)
        }
        sendKey(Qt.Key_Space, true)
        tryCompare(pad, "releasePending", 0)
        compare(inj_slewingControl.inputs.length, 3, "Space held across moved nothing")
        sendKey(Qt.Key_Space)
        compare(inj_slewingControl.inputs[3], held([0, 2]), "pressed again")
        sendKey(Qt.Key_Space, true)
        tryCompare(pad, "releasePending", 0)
        mouseRelease(up)
        compare(inj_slewingControl.inputs, [held([2]), held([0, 2]), held([2]), held([0, 2]), held([2]), held([])])
    }

    // Space, the mouse and a touch on one button are each an input of its
    // own: the direction is held from the first press to the last release,
    // in every order.
    function test_twoInputsOnOneButtonLetGoWithTheLastOfThem_data() {
        var rows = []
        var pairs = [["mouse", "Space"], ["mouse", "touch"]]
        for (var i = 0; i < pairs.length; ++i) {
            var a = pairs[i][0]
            var b = pairs[i][1]
            var pair = a + " and " + b + ": "
            rows.push({ tag: pair + a + " first, let go first", first: a, second: b, letGoFirst: a },
                      { tag: pair + a + " first, " + b + " let go first", first: a, second: b, letGoFirst: b },
                      { tag: pair + b + " first, let go first", first: b, second: a, letGoFirst: b },
                      { tag: pair + b + " first, " + a + " let go first", first: b, second: a, letGoFirst: a })
        }
        return rows
    }

    function test_twoInputsOnOneButtonLetGoWithTheLastOfThem(data) {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        holdRight(data.first)
        holdRight(data.second)
        compare(inj_slewingControl.inputs, [held([0])], "held once")
        letGoOfRight(data.letGoFirst)
        compare(inj_slewingControl.inputs, [held([0])], "still held by the other")
        verify(right.down, "drawn held")
        letGoOfRight(data.letGoFirst === data.first ? data.second : data.first)
        compare(inj_slewingControl.inputs, [held([0]), held([])], "let go with the last")
    }

    // Another mouse button pressed and released while the left one holds a
    // pad button, on it or slid off it, changes nothing: only the left
    // button's release lets go of what it holds. The events carry the
    // buttons held after each, as a real mouse's do.
    function test_anotherMouseButtonLeavesTheLeftButtonsPressHeld_data() {
        var rows = []
        var buttons = [{ name: "right", button: Qt.RightButton }, { name: "middle", button: Qt.MiddleButton }]
        for (var i = 0; i < buttons.length; ++i) {
            rows.push({ tag: "the " + buttons[i].name + " button, on the pad button", button: buttons[i].button, slid: false },
                      { tag: "the " + buttons[i].name + " button, slid off", button: buttons[i].button, slid: true })
        }
        return rows
    }

    function test_anotherMouseButtonLeavesTheLeftButtonsPressHeld(data) {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        var w = testCase.Window.window
        var at = right.mapToItem(null, right.width / 2, right.height / 2)
        testMouse.press(w, at.x, at.y, Qt.LeftButton, Qt.LeftButton)
        if (data.slid) {
            at = right.mapToItem(null, right.width + 8, right.height / 2)
            testMouse.move(w, at.x, at.y, Qt.LeftButton)
        }
        testMouse.press(w, at.x, at.y, data.button, Qt.LeftButton | data.button)
        compare(inj_slewingControl.inputs, [held([0])], "its press")
        testMouse.release(w, at.x, at.y, data.button, Qt.LeftButton)
        compare(inj_slewingControl.inputs, [held([0])], "its release")
        verify(right.down, "drawn held")
        testMouse.release(w, at.x, at.y, Qt.LeftButton, Qt.NoButton)
        compare(inj_slewingControl.inputs, [held([0]), held([])], "the left button's release")
    }

    // A press lost while the pad is covered by the pop-up with a pad of its
    // own (its release never reaches the window): once uncovered, the next
    // press on that button acts, and its release lets go.
    function test_aPressAfterOneLostWithThePadCoveredActs_data() {
        return [
            { tag: "the pointer on the button", slid: false },
            { tag: "the pointer slid off the button", slid: true },
        ]
    }

    function test_aPressAfterOneLostWithThePadCoveredActs(data) {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        mousePress(right)
        if (data.slid)
            mouseMove(right, right.width + 8, right.height / 2, -1, Qt.LeftButton)
        pad.covered = true
        compare(inj_slewingControl.inputs, [held([0]), held([])], "let go as the pad is covered")
        pad.covered = false
        mousePress(right)
        compare(inj_slewingControl.inputs, [held([0]), held([]), held([0])], "the next press")
        verify(right.down, "drawn held")
        mouseRelease(right)
        compare(inj_slewingControl.inputs, [held([0]), held([]), held([0]), held([])], "its release")
    }

    // A click on the pad of a window that another window has the activation
    // from: the window is activated as the press comes, and the press holds
    // its direction until its release.
    function test_aPressAsTheWindowIsActivatedIsHeld() {
        activateAnotherWindow()
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        mousePress(right)
        compare(inj_slewingControl.inputs, [held([0])])
        activateThisWindow()
        compare(inj_slewingControl.inputs, [held([0])], "held as the window is activated")
        verify(right.down, "drawn held")
        mouseRelease(right)
        compare(inj_slewingControl.inputs, [held([0]), held([])])
    }

    // A press of a pad button whose release may never reach the pad (the
    // pad folded away or a page in its place, the pop-up with a pad of its
    // own over it, the button disabled, the window deactivated) ends as it
    // is lost, whether the pointer is still on the button or has slid off
    // it: the direction is let go and drawn released at once, the release
    // that may still come does nothing more, and the next press acts.
    function test_aPressOnAPadButtonEndsWhenThePointerIsLost_data() {
        var losses = [
            { what: "the pad hidden", lose: function () { pad.handleKeyPressed(key(Qt.Key_F10)) },
              resume: function () { pad.handleKeyPressed(key(Qt.Key_F11)) } },
            // As the window does for a page that shows no pad.
            { what: "a page in the pad's place", lose: function () { pad.visible = false },
              resume: function () { pad.visible = true } },
            { what: "the pad covered by a pop-up with its own pad", lose: function () { pad.covered = true },
              resume: function () { pad.covered = false } },
            { what: "the button disabled", lose: function () { inj_slewingControl.enButton = held([1]) },
              resume: function () { inj_slewingControl.enButton = held([0, 1, 2, 3, 4, 5, 6, 7]) } },
            { what: "the mount disconnected", lose: function () { inj_mountConnection.connected = false },
              resume: function () { inj_mountConnection.connected = true } },
            { what: "another window takes the activation", later: true, lose: function () { activateAnotherWindow() },
              resume: function () { activateThisWindow() } },
        ]
        var rows = []
        for (var i = 0; i < losses.length; ++i) {
            var loss = losses[i]
            rows.push({ tag: loss.what, slid: false, later: !!loss.later, lose: loss.lose, resume: loss.resume },
                      { tag: loss.what + ", the pointer slid off the button", slid: true, later: !!loss.later,
                        lose: loss.lose, resume: loss.resume })
        }
        return rows
    }

    function test_aPressOnAPadButtonEndsWhenThePointerIsLost(data) {
        activateThisWindow()
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        mousePress(right)
        var x = right.width / 2
        if (data.slid) {
            x = right.width + 8
            mouseMove(right, x, right.height / 2, -1, Qt.LeftButton)
        }
        compare(inj_slewingControl.inputs, [held([0])])
        data.lose()
        // The window system tells the deactivation a little later.
        if (data.later)
            tryCompare(inj_slewingControl, "inputs", [held([0]), held([])], 5000, "ended")
        else
            compare(inj_slewingControl.inputs, [held([0]), held([])], "ended at once")
        verify(!right.down, "drawn released")
        mouseRelease(right, x, right.height / 2)
        compare(inj_slewingControl.inputs, [held([0]), held([])], "the late release")

        data.resume()
        waitForRendering(pad)
        mousePress(right)
        compare(inj_slewingControl.inputs, [held([0]), held([]), held([0])], "the next press")
        verify(right.down, "drawn held")
        mouseRelease(right)
        compare(inj_slewingControl.inputs, [held([0]), held([]), held([0]), held([])], "its release")
    }

    // Another item that takes the pointer's grab from the button takes its
    // release too: the press is let go as the grab goes, also once the
    // pointer has slid off the button.
    function test_aPressEndsWhenAnotherItemTakesThePointer_data() {
        return [
            { tag: "the pointer on the button", slid: false },
            { tag: "the pointer slid off the button", slid: true },
        ]
    }

    function test_aPressEndsWhenAnotherItemTakesThePointer(data) {
        activateThisWindow()
        var puller = createTemporaryObject(pullerComponent, testCase, { y: 200 })
        var right = findChild(puller.pad, "pad0")
        waitForRendering(puller)
        mousePress(right)
        var x = data.slid ? right.width + 8 : right.width / 2
        mouseMove(right, x, right.height / 2, -1, Qt.LeftButton)
        compare(inj_slewingControl.inputs, [held([0])])
        // Dragged down, still beside the button or on it.
        for (var dy = 4; dy <= 16; dy += 4)
            mouseMove(right, x, right.height / 2 + dy, -1, Qt.LeftButton)
        verify(puller.dragging, "the pointer's grab taken")
        compare(inj_slewingControl.inputs, [held([0]), held([])], "let go")
        verify(!right.down, "drawn released")
        mouseRelease(right, x, right.height / 2 + 16)
        compare(inj_slewingControl.inputs, [held([0]), held([])], "the late release")
    }

    // Two touches hold two directions, each until its own finger lifts.
    function test_twoTouchesHoldTwoDirections() {
        var right = findChild(pad, "pad0")
        var up = findChild(pad, "pad2")
        waitForRendering(pad)
        var touches = touchEvent(pad)
        touches.press(0, right).commit()
        touches.press(1, up).commit()
        compare(inj_slewingControl.inputs, [held([0]), held([0, 2])])
        touches.release(0, right).commit()
        compare(inj_slewingControl.inputs, [held([0]), held([0, 2]), held([2])])
        touches.release(1, up).commit()
        compare(inj_slewingControl.inputs, [held([0]), held([0, 2]), held([2]), held([])])
    }

    // Qt hands a touch on to an item that takes no touch as mouse events
    // made of it, from the touch screen. Such a copy reaching the pad's
    // button is the touch's, not the mouse's: the touch cancelled by the
    // system lets go of the direction, though no release of its copy comes.
    function test_aTouchsMouseCopyIsNotTheMouse() {
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        var w = testCase.Window.window
        var at = right.mapToItem(null, right.width / 2, right.height / 2)
        touchEvent(pad).press(0, right).commit()
        testTouch.mouseCopy(w, at.x, at.y)
        compare(inj_slewingControl.inputs, [held([0])])
        testTouch.cancel(w)
        compare(inj_slewingControl.inputs, [held([0]), held([])], "let go")
        verify(!right.down, "drawn released")
    }

    // The game controller's releases reach the pad only while it listens
    // (shown, and not covered by a pop-up with a pad of its own): what it
    // holds is let go as the pad stops listening, and not let go twice.
    function test_theGameControllersButtonsAreLetGoWhenThePadStopsListening_data() {
        return [
            { tag: "covered by a pop-up with its own pad", stop: function () { pad.covered = true },
              resume: function () { pad.covered = false } },
            { tag: "hidden", stop: function () { pad.visible = false }, resume: function () { pad.visible = true } },
        ]
    }

    function test_theGameControllersButtonsAreLetGoWhenThePadStopsListening(data) {
        activateThisWindow()
        pad.handleKeyPressed(key(Qt.Key_Left))
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_UP, 0, HandleController.DOWN, 1)
        compare(inj_slewingControl.inputs, [held([1]), held([1, 2])])
        data.stop()
        compare(inj_slewingControl.inputs, [held([1]), held([1, 2]), held([1])], "the arrow key still holds its button")
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_UP, 0, HandleController.UP, 0)
        data.resume()
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_UP, 0, HandleController.UP, 0)
        compare(inj_slewingControl.inputs, [held([1]), held([1, 2]), held([1])], "let go once")
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_UP, 0, HandleController.DOWN, 1)
        compare(inj_slewingControl.inputs[3], held([1, 2]), "the next press acts")
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_UP, 0, HandleController.UP, 0)
        pad.handleKeyReleased(key(Qt.Key_Left))
    }

    // The right button held and let go by one input: "key" (the right
    // arrow), "Space" (on the framed → button), "mouse" or "touch" (on the
    // pad's → button) or "controller".
    function holdRight(input) {
        var right = findChild(pad, "pad0")
        if (input === "key") {
            pad.handleKeyPressed(key(Qt.Key_Right))
        } else if (input === "Space") {
            right.forceActiveFocus(Qt.TabFocusReason)
            sendKey(Qt.Key_Space)
        } else if (input === "mouse") {
            mousePress(right)
        } else if (input === "touch") {
            touchEvent(pad).press(0, right).commit()
        } else {
            inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_RIGHT, 0, HandleController.DOWN, 1)
        }
    }

    function letGoOfRight(input) {
        var right = findChild(pad, "pad0")
        if (input === "key") {
            pad.handleKeyReleased(key(Qt.Key_Right))
            tryCompare(pad, "releasePending", 0)
        } else if (input === "Space") {
            sendKey(Qt.Key_Space, true)
            tryCompare(pad, "releasePending", 0)
        } else if (input === "mouse") {
            mouseRelease(right)
        } else if (input === "touch") {
            touchEvent(pad).release(0, right).commit()
        } else {
            inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_RIGHT, 0, HandleController.UP, 0)
        }
    }

    // A direction two inputs hold stays held while either holds it: one
    // let go, by its release or without it (the keys lost, the controller
    // no longer heard), lets go only of what it held, and the direction is
    // let go with the last of them. The input let go first held the
    // direction first in some rows and second in the others.
    function test_aDirectionTwoInputsHoldIsLetGoWithTheLastOfThem_data() {
        return [
            { tag: "the keyboard lost", inputs: ["key", "controller"], stays: "controller",
              lose: function () { inj_keyboardLossWatch.keyboardLost(testCase.Window.window) } },
            { tag: "the key released", inputs: ["key", "mouse"], stays: "mouse",
              lose: function () { letGoOfRight("key") } },
            // Another window takes the keys for a moment while the mouse
            // button is down.
            { tag: "the keyboard lost while the mouse holds it", inputs: ["mouse", "key"], stays: "mouse",
              lose: function () { inj_keyboardLossWatch.keyboardLost(testCase.Window.window) } },
            { tag: "the mouse released", inputs: ["key", "mouse"], stays: "key",
              lose: function () { letGoOfRight("mouse") } },
            { tag: "the mouse's press lost with the pad covered", inputs: ["mouse", "key"], stays: "key",
              lose: function () { pad.covered = true }, after: function () { letGoOfRight("mouse") } },
            { tag: "the touch cancelled by the system", inputs: ["mouse", "touch"], stays: "mouse",
              lose: function () { testTouch.cancel(testCase.Window.window) } },
            { tag: "the touch cancelled by the system, pressed first", inputs: ["touch", "mouse"], stays: "mouse",
              lose: function () { testTouch.cancel(testCase.Window.window) } },
            // The window switches the pad's controller off while that pop-up is open.
            { tag: "the pad covered by the trail-points pop-up with its own pad", inputs: ["controller", "key"],
              stays: "key", lose: function () { pad.covered = true } },
            { tag: "the pad hidden", inputs: ["key", "controller"], stays: "key",
              lose: function () { pad.visible = false } },
        ]
    }

    function test_aDirectionTwoInputsHoldIsLetGoWithTheLastOfThem(data) {
        activateThisWindow()
        waitForRendering(pad)
        holdRight(data.inputs[0])
        holdRight(data.inputs[1])
        compare(inj_slewingControl.inputs, [held([0])], "held once")
        data.lose()
        compare(inj_slewingControl.inputs, [held([0])], "still held by the " + data.stays)
        letGoOfRight(data.stays)
        compare(inj_slewingControl.inputs, [held([0]), held([])], "let go with the " + data.stays)
        if (data.after) {
            data.after()
            compare(inj_slewingControl.inputs, [held([0]), held([])], "the release of the input let go first")
        }
    }

    // A direction the pad holds is drawn held for as long as it holds it,
    // whatever holds it: also while the mouse that pressed its button has
    // slid off the button, its button still down.
    function test_aHeldDirectionIsDrawnHeld_data() {
        return [
            { tag: "the mouse slid off the button", input: "mouse" },
            { tag: "an arrow key", input: "key" },
            { tag: "the game controller", input: "controller" },
        ]
    }

    function test_aHeldDirectionIsDrawnHeld(data) {
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        holdRight(data.input)
        if (data.input === "mouse") {
            mouseMove(right, right.width + 8, right.height / 2, -1, Qt.LeftButton)
        }
        compare(inj_slewingControl.inputs, [held([0])])
        verify(right.down, "drawn held")
        verify(!findChild(pad, "pad1").down, "the other buttons drawn released")
        if (data.input === "mouse")
            mouseRelease(right, right.width + 8, right.height / 2)
        else
            letGoOfRight(data.input)
        compare(inj_slewingControl.inputs, [held([0]), held([])])
        verify(!right.down, "drawn released once let go")
    }

    function test_theGameControllersMountKeysHoldButtonsAndStepTheSpeed() {
        pad.handleControllerAction(HandleControllerListener.MOUNT_RIGHT, 0, HandleController.DOWN, 0)
        pad.handleControllerAction(HandleControllerListener.MOUNT_DOWN, 0, HandleController.DOWN, 0)
        pad.handleControllerAction(HandleControllerListener.MOUNT_RIGHT, 0, HandleController.UP, 0)
        pad.handleControllerAction(HandleControllerListener.MOUNT_DOWN, 0, HandleController.UP, 0)
        compare(inj_slewingControl.inputs, [held([0]), held([0, 3]), held([3]), held([])])

        pad.handleControllerAction(HandleControllerListener.MOUNT_SPEEND_ADD, 0, HandleController.DOWN, 0)
        pad.handleControllerAction(HandleControllerListener.MOUNT_SPEEND_ADD, 0, HandleController.UP, 0)
        compare(inj_slewingControl.intRate, 6)
        pad.handleControllerAction(HandleControllerListener.UI_HIDE_FOOTER, 0, HandleController.DOWN, 0)
        verify(!pad.displayControl)
    }

    function test_withoutAMountTheButtonsAreHalfShownAndDisabled() {
        inj_mountConnection.connected = false
        var right = findChild(pad, "pad0")
        verify(!right.enabled)
        compare(right.opacity, 0.5)
        inj_mountConnection.connected = true
        verify(right.enabled)
        inj_slewingControl.enButton = held([1])
        verify(!right.enabled)
    }

    function test_thePromptPulsesOnTheRightAndUpButtons() {
        var right = findChild(pad, "pad0")
        var up = findChild(pad, "pad2")
        inj_slewingControl.promptButton = [true, false]
        verify(right.prompt)
        verify(!up.prompt)
        inj_slewingControl.promptButton = [false, true]
        verify(!right.prompt)
        verify(up.prompt)
    }

    function test_homeAndPaddingFromTheSettings() {
        var home = findChild(pad, "home")
        mouseClick(home)
        compare(inj_mainUIUtil.homes, 1)
        inj_uiSetting.footerPadding = 30
        compare(pad.bottomPadding, 34)
        pad.isLandscape = true
        compare(pad.rightPadding, 34)
        compare(pad.bottomPadding, 4)
        inj_uiSetting.footerPadding = 1
    }
}
