import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount

// The mount's utility pages, the Sun warning and the connect pop-up over a
// mount, a connect session and settings that record what the pages ask of
// them.
TestCase {
    id: testCase
    name: "MountPages"
    width: 428
    height: 900
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        function setUI_toItem(item) {}
    }

    MainUIUtil {
        id: inj_mainUIUtil
        stackView: inj_stackView
    }

    StackView {
        id: inj_stackView
        anchors.fill: parent
        initialItem: Item {}
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }

    QtObject {
        id: inj_handleControllerListener
        signal eventChanged(int event, int key, int keyAction, real value)
    }

    // Records every call as "name(arguments)".
    QtObject {
        id: fakeMount
        property int mountMode: MountMode.EQ
        property bool parked: false
        property bool supportsAutoHome: true
        property bool duringAutoHome: false
        property bool supportsPpec: true
        property bool lastPpecTraining: false
        property real pePeriodSec: 100
        property int flippingMode: FlippingMode.Auto
        property real speedFineAdjustmentPrecision: 0.00000123
        property var calls: []
        signal parkChanged()
        function record(c) { calls.push(c); calls = calls }
        function hasDualEncoders() { return true }
        function lastEnableDualEncoders() { return false }
        function setEnableDualEncodersAsync(on) { record("encoders(" + on + ")") }
        function setGuidingSpeed(isAxis1, v) { record("guide(" + isAxis1 + "," + v + ")") }
        function autoHomeAsync(rad) { record("autoHome(" + rad.toFixed(6) + ")") }
        function abortSlewAsync() { record("abort") }
        function parkAsync(atHome) { record("park(" + atHome + ")") }
        function setPpecTrainingAsync(on) { record("ppec(" + on + ")") }
        function updatePpecTrainingAsync() { record("ppecUpdate") }
    }

    QtObject {
        id: inj_mountConnection
        property var mount: fakeMount
        readonly property bool connected: !!mount
        signal mountChanged_q()
    }

    QtObject {
        id: inj_appCore
        property int autoguiderRate1: GuidingSpeed.X5
        property int autoguiderRate2: GuidingSpeed.Sidereal
        property real backlashAxis1: 0
        property real backlashAxis2: 0
        function backlash_getText(rad) { return Math.round(rad * 180 / Math.PI * 60) + "'" }
    }

    QtObject {
        id: inj_trailPointsListMaker
        property bool eqMeridianFlip: false
        property int eqMeridianFlip_ThreshDeg: 10
        function setEqMeridianFlip(on) { eqMeridianFlip = on }
        function setEqMeridianFlip_ThreshDeg(d) { eqMeridianFlip_ThreshDeg = d }
    }

    QtObject {
        id: inj_perMountData
        property real speedFineAdjustmentFactor: 1.000012
    }

    QtObject {
        id: inj_catalogSettings
        property bool enableObserveSun: false
    }

    function init() {
        fakeMount.calls = []
        fakeMount.mountMode = MountMode.EQ
        fakeMount.parked = false
        fakeMount.duringAutoHome = false
        fakeMount.supportsAutoHome = true
        fakeMount.lastPpecTraining = false
        inj_mountConnection.mount = fakeMount
        inj_catalogSettings.enableObserveSun = false
        inj_trailPointsListMaker.eqMeridianFlip = false
        inj_trailPointsListMaker.eqMeridianFlip_ThreshDeg = 10
        inj_perMountData.speedFineAdjustmentFactor = 1.000012
        inj_appCore.backlashAxis1 = 0
    }

    function cleanup() {
        inj_stackView.pop(null)
    }

    function press(event) {
        inj_handleControllerListener.eventChanged(event, 0, HandleController.DOWN, 0)
    }

    function open(name) {
        return inj_stackView.push("qrc:/Page/" + name + ".qml")
    }

    // Right/down walks the page's controls in order and wraps to the first;
    // left/up from the first wraps to the last. Hidden controls are left
    // out (the threshold while the meridian flip is off).
    function test_controllerFocusWraps_data() {
        return [
            { tag: "advanced", page: "AdvancedPage",
              order: ["encoderSwitch", "guideRate1", "guideRate2", "flipBox", "meridianFlipSwitch", "sunSwitch",
                      "compensationButton", "speedField"] },
            { tag: "auto home", page: "AutoHomePage", order: ["offsetField", "startButton"] },
            { tag: "backlash", page: "BacklashPage", order: ["axis1Slider", "axis2Slider"] },
            { tag: "hibernate", page: "HibernatePage", order: ["currentButton", "homeButton"] },
            { tag: "ppec", page: "PpecPage", order: ["startButton"] },
        ]
    }

    function test_controllerFocusWraps(data) {
        var page = open(data.page)
        for (var i = 0; i <= data.order.length; ++i) {
            press(i % 2 ? HandleControllerListener.UI_RIGHT : HandleControllerListener.UI_DOWN)
            compare(page.focusedControl.objectName, data.order[i % data.order.length], "step " + i)
        }
        press(HandleControllerListener.UI_UP)
        compare(page.focusedControl.objectName, data.order[data.order.length - 1], "wraps back")
        verify(findChild(page, "controllerFocusFrame").visible)

        inj_mainUIUtil.headerPopupOpened = true
        press(HandleControllerListener.UI_DOWN)
        compare(page.focusedControl.objectName, data.order[data.order.length - 1],
                "ignored while a header pop-up is open")
        inj_mainUIUtil.headerPopupOpened = false
    }

    // A rate picked on the page goes to the mount; the stored rates are the
    // mount object's business.
    function test_guidingRateGoesToTheMount() {
        var page = open("AdvancedPage")
        var box1 = findChild(page, "guideRate1")
        compare(box1.tr_currentValue, GuidingSpeed.X5)
        compare(findChild(page, "guideRate2").tr_currentValue, GuidingSpeed.Sidereal)
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_ADD)
        compare(fakeMount.calls, ["guide(true," + GuidingSpeed.X75 + ")"])
        compare(inj_appCore.autoguiderRate1, GuidingSpeed.X5)
    }

    function test_equatorialRows() {
        var page = open("AdvancedPage")
        verify(findChild(page, "flipBox").enabled)
        verify(findChild(page, "meridianFlipSwitch").visible)
        verify(!findChild(page, "thresholdField").visible, "the threshold only while the flip is on")
        mouseClick(findChild(page, "meridianFlipSwitch"))
        verify(inj_trailPointsListMaker.eqMeridianFlip)
        verify(findChild(page, "thresholdField").visible)
        var box = findChild(page, "flipBox")
        box.currentIndex = 2
        box.activated(2)
        compare(fakeMount.flippingMode, FlippingMode.Yes)

        fakeMount.mountMode = MountMode.AZ
        verify(!findChild(page, "flipBox").enabled)
        verify(!findChild(page, "meridianFlipSwitch").visible)
        fakeMount.flippingMode = FlippingMode.Auto
    }

    function test_speedCompensation() {
        var page = open("AdvancedPage")
        compare(findChild(page, "precisionText").text, "Tuning Resolution: 1.2300 ppm")
        var field = findChild(findChild(page, "speedField"), "field")
        compare(field.text, "12")
        field.selectAll()
        field.forceActiveFocus()
        keyClick(Qt.Key_Minus)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_5)
        fuzzyCompare(inj_perMountData.speedFineAdjustmentFactor, 1 - 25e-6, 1e-12)
        inj_mountConnection.mount = null
        verify(!findChild(page, "speedField").enabled, "enabled only while connected")
    }

    function answerSum(popup, offset) {
        var field = findChild(findChild(popup, "answerField"), "field")
        field.text = String(popup.addend1 + popup.addend2 + offset)
        mouseClick(findChild(popup, "confirmButton"))
    }

    // "Observe Sun" is on only after the warning was confirmed and the sum
    // answered right; a wrong sum asks another; Cancel leaves it off.
    function test_observeSunNeedsTheRightSum() {
        var page = open("AdvancedPage")
        var sw = findChild(page, "sunSwitch")
        var popup = findChild(page, "sunPopup")
        mouseClick(sw)
        tryVerify(function () { return popup.opened })
        verify(!sw.checked, "off while the question is open")
        verify(findChild(popup, "warningText").visible)
        mouseClick(findChild(popup, "confirmButton"))
        verify(popup.asking)
        verify(popup.addend1 >= 30 && popup.addend1 <= 99 && popup.addend2 >= 30 && popup.addend2 <= 99)
        compare(findChild(popup, "sumText").text, popup.addend1 + " + " + popup.addend2 + " = ?")
        verify(!inj_catalogSettings.enableObserveSun)

        var answer = findChild(popup, "answerField")
        findChild(answer, "field").text = "4x"
        verify(findChild(answer, "message").visible)
        compare(findChild(answer, "message").text, "Enter the sum as a whole number")
        mouseClick(findChild(popup, "confirmButton"))
        verify(popup.opened && !inj_catalogSettings.enableObserveSun, "text that is no number is a wrong sum")

        answerSum(popup, 1)
        verify(popup.opened, "a wrong sum keeps the dialog")
        compare(findChild(findChild(popup, "answerField"), "field").text, "", "and clears the field")
        verify(!inj_catalogSettings.enableObserveSun)

        answerSum(popup, 0)
        tryVerify(function () { return !popup.visible })
        verify(inj_catalogSettings.enableObserveSun)
        verify(sw.checked)

        mouseClick(sw)
        verify(!inj_catalogSettings.enableObserveSun, "switching off takes effect at once")

        mouseClick(sw)
        tryVerify(function () { return popup.opened })
        verify(findChild(popup, "warningText").visible, "opens on the warning again")
        mouseClick(findChild(popup, "cancelButton"))
        tryVerify(function () { return !popup.visible })
        verify(!inj_catalogSettings.enableObserveSun)
        verify(!sw.checked)
    }

    function test_sunWarningIsNotDismissedByATapOutside() {
        var page = open("AdvancedPage")
        var popup = findChild(page, "sunPopup")
        mouseClick(findChild(page, "sunSwitch"))
        tryVerify(function () { return popup.opened })
        compare(inj_mainUIUtil.disableCloseAction.value, true, "the header's close action is off")
        mouseClick(testCase, 2, 2)
        keyClick(Qt.Key_Escape)
        verify(popup.opened)
        mouseClick(findChild(popup, "cancelButton"))
        tryVerify(function () { return !popup.visible })
        compare(inj_mainUIUtil.disableCloseAction.value, false)
    }

    function test_autoHomeOffset_data() {
        return [
            { tag: "empty is 0", text: "", enabled: true, call: "autoHome(0.000000)" },
            { tag: "-45", text: "-45", enabled: true, call: "autoHome(-0.785398)" },
            { tag: "200 is out of range", text: "200", enabled: false },
            { tag: "not a number", text: "4x", enabled: false },
        ]
    }

    function test_autoHomeOffset(data) {
        var page = open("AutoHomePage")
        var offset = findChild(page, "offsetField")
        offset.text = data.text
        var start = findChild(page, "startButton")
        compare(start.enabled, data.enabled)
        compare(findChild(offset, "message").visible, !data.enabled)
        mouseClick(start)
        compare(fakeMount.calls, data.enabled ? [data.call] : [])
    }

    function test_autoHomeRunningAndUnsupported() {
        var page = open("AutoHomePage")
        fakeMount.duringAutoHome = true
        var start = findChild(page, "startButton")
        compare(start.text, "Stop")
        verify(findChild(page, "progress").visible)
        verify(!findChild(page, "offsetField").enabled)
        mouseClick(start)
        compare(fakeMount.calls, ["abort"])
        fakeMount.duringAutoHome = false
        fakeMount.supportsAutoHome = false
        verify(findChild(page, "unsupported").visible)
        verify(!start.enabled)
    }

    // Work the mount ends as it starts (a request refused at once): the
    // page's wheel leaves the window drawing no more than before it.
    function test_workEndedAsItStartsLeavesTheWindowIdle_data() {
        return [
            { tag: "auto home", page: "AutoHomePage", work: "duringAutoHome" },
            { tag: "ppec training", page: "PpecPage", work: "lastPpecTraining" },
        ]
    }

    function test_workEndedAsItStartsLeavesTheWindowIdle(data) {
        var page = open(data.page)
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            fakeMount[data.work] = true
            verify(findChild(page, "progress").visible)
            fakeMount[data.work] = false
        }, data.tag)
        verify(!findChild(page, "progress").visible)
    }

    function test_hibernate() {
        var page = open("HibernatePage")
        compare(findChild(page, "statusText").text, "No hibernate data")
        mouseClick(findChild(page, "homeButton"))
        compare(fakeMount.calls, ["park(true)"])
        fakeMount.parked = true
        fakeMount.parkChanged()
        compare(findChild(page, "statusText").text, "Hibernate data saved")
        verify(!findChild(page, "currentButton").enabled, "disabled while hibernate data is saved")
        verify(!findChild(page, "homeButton").enabled)
        var dialog = findChild(page, "savedDialog")
        tryVerify(function () { return dialog.opened })
        dialog.close()
    }

    function test_ppec() {
        var page = open("PpecPage")
        compare(findChild(page, "supportText").text, "Supported")
        compare(findChild(page, "requiredText").text, "1:40 ~ 3:20")
        var start = findChild(page, "startButton")
        mouseClick(start)
        compare(fakeMount.calls, ["ppec(true)"])
        fakeMount.lastPpecTraining = true
        compare(start.text, "Stop")
        compare(findChild(page, "elapsedText").text, "0:00")
        verify(findChild(page, "pollTimer").running)
        mouseClick(start)
        compare(fakeMount.calls[1], "ppec(false)")
    }

    function test_backlashStepsByOneArcMinute() {
        var page = open("BacklashPage")
        var slider = findChild(page, "axis1Slider")
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_ADD)
        fuzzyCompare(inj_appCore.backlashAxis1, Math.PI / 180 / 60, 1e-12)
        compare(slider.valueText, "1'")
        for (var i = 0; i < 40; ++i)
            press(HandleControllerListener.UI_ADD)
        fuzzyCompare(inj_appCore.backlashAxis1, 0.5 * Math.PI / 180, 1e-12)
        compare(slider.valueText, "30'")
        inj_mountConnection.mount = null
        verify(!slider.enabled, "enabled only while connected")
    }

    // Text that is not a number of the field's range shows the field's own
    // message and reaches nothing.
    function test_badTextIsRefused_data() {
        return [
            { tag: "threshold above 90", page: "AdvancedPage", field: "thresholdField", text: "91",
              message: "Enter a whole number of degrees from 0 to 90" },
            { tag: "threshold with a fraction", page: "AdvancedPage", field: "thresholdField", text: "4.5",
              message: "Enter a whole number of degrees from 0 to 90" },
            { tag: "speed out of range", page: "AdvancedPage", field: "speedField", text: "10000",
              message: "Enter a whole number of ppm from -9999 to 9999" },
            { tag: "speed not a number", page: "AdvancedPage", field: "speedField", text: "1e3",
              message: "Enter a whole number of ppm from -9999 to 9999" },
            { tag: "Dec offset", page: "AutoHomePage", field: "offsetField", text: "-180.5",
              message: "Enter a Dec offset from -180 to 180 degrees" },
        ]
    }

    function test_badTextIsRefused(data) {
        inj_trailPointsListMaker.eqMeridianFlip = true
        var page = open(data.page)
        var input = findChild(page, data.field)
        var field = findChild(input, "field")
        var message = findChild(input, "message")
        verify(!message.visible)
        // As pasted: one edit.
        field.text = data.text
        field.textEdited()
        verify(message.visible)
        compare(message.text, data.message)
        compare(inj_trailPointsListMaker.eqMeridianFlip_ThreshDeg, 10)
        compare(inj_perMountData.speedFineAdjustmentFactor, 1.000012)
        compare(fakeMount.calls, [])
        // Any step starts again from a number of the range.
        mouseClick(findChild(input, "increment"))
        verify(!message.visible)
    }
}
