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
        id: inj_mainUIUtil
        property int homes: 0
        function goHome() { ++homes }
    }

    Component {
        id: footerComponent
        MainFooter { parentHeight: 600 }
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
        pad = createTemporaryObject(footerComponent, testCase, { width: 428 })
    }

    function key(k, modifiers, autoRepeat) {
        return { key: k, modifiers: modifiers || Qt.NoModifier, isAutoRepeat: !!autoRepeat, accepted: false }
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
        compare(inj_slewingControl.inputs, [held([data.button]), held([])])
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
        compare(inj_slewingControl.inputs, [held([2]), held([])])
    }

    function test_twoKeysHeldTogetherPassBothButtons() {
        pad.handleKeyPressed(key(Qt.Key_Right))
        pad.handleKeyPressed(key(Qt.Key_Up))
        pad.handleKeyReleased(key(Qt.Key_Right))
        pad.handleKeyReleased(key(Qt.Key_Up))
        compare(inj_slewingControl.inputs, [held([0]), held([0, 2]), held([2]), held([])])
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

    function test_theMouseHoldsAPadButton() {
        var right = findChild(pad, "pad0")
        waitForRendering(pad)
        mousePress(right)
        compare(inj_slewingControl.inputs, [held([0])])
        mouseRelease(right)
        compare(inj_slewingControl.inputs, [held([0]), held([])])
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
