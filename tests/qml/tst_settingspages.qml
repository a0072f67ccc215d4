import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The user-interface page over the real interface settings of this file's
// store, and the developer, test-trail and log pages over recording
// stand-ins.
TestCase {
    id: testCase
    name: "SettingsPages"
    width: 428
    height: 900
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        property int setting: 2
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

    // Records every call, in order, as "name(value)".
    QtObject {
        id: inj_testTrailPoints
        property var calls: []
        property double absRateDps: 0.125
        property int intervalMs: 50
        property double haStartDeg: -20
        property double haEndDeg: 20
        function record(c) { calls.push(c); calls = calls }
        function setAbsRateDps(v) { record("rate(" + v + ")") }
        function setIntervalMs(v) { record("interval(" + v + ")") }
        function setHaStartDeg(v) { record("start(" + v + ")") }
        function setHaEndDeg(v) { record("end(" + v + ")") }
        function start() { record("start") }
    }

    QtObject {
        id: inj_pae
        property int algNumber: 1
        function setAlgNumber(v) { algNumber = v }
    }

    QtObject {
        id: inj_logPage
        property string text: "line 1\nline 2\n"
        property int copies: 0
        function logString() { return text }
        function clearLog() { text = "" }
        function copyToClipboard() { ++copies }
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_testTrailPoints.calls = []
    }

    function controller(page, event) {
        page.handleControllerAction(event, 0, HandleController.DOWN, 0)
    }

    // The slider shows the stored pixels as its position; moving it stores
    // pixels again.
    function test_userInterfacePadding() {
        inj_uiSetting.footerPadding = 15
        compare(inj_uiSetting.footerPadding, 32)
        var page = inj_stackView.push("qrc:/Page/UserInterfacePage.qml")
        var row = findChild(page, "padding")
        compare(Math.round(row.value), 15)
        compare(row.valueText, "32 px")

        // Focus: language, night mode, padding.
        controller(page, HandleControllerListener.UI_DOWN)
        controller(page, HandleControllerListener.UI_DOWN)
        controller(page, HandleControllerListener.UI_DOWN)
        verify(row.hasBorderColor)
        controller(page, HandleControllerListener.UI_ADD)
        compare(row.value, 16)
        compare(inj_uiSetting.footerPadding, 40)
        for (var i = 0; i < 10; ++i)
            controller(page, HandleControllerListener.UI_ADD)
        compare(row.value, 20, "held at the end")
        compare(inj_uiSetting.footerPadding, 100)
        inj_uiSetting.footerPadding = 0
    }

    function test_userInterfaceNightModeAndSwitches() {
        inj_nightManager.setting = NightManager.Auto
        var page = inj_stackView.push("qrc:/Page/UserInterfacePage.qml")
        var night = findChild(page, "nightMode")
        compare(night.currentText, "Auto")
        controller(page, HandleControllerListener.UI_DOWN)
        controller(page, HandleControllerListener.UI_DOWN)
        verify(night.hasBorderColor)
        controller(page, HandleControllerListener.UI_ADD)
        compare(inj_nightManager.setting, NightManager.Off, "wraps to the first")
        controller(page, HandleControllerListener.UI_MINUS)
        compare(inj_nightManager.setting, NightManager.Auto)

        var vibration = findChild(page, "vibration")
        verify(vibration.checked)
        mouseClick(vibration)
        compare(inj_uiSetting.feedbackUtil, false)
        mouseClick(vibration)
        compare(inj_uiSetting.feedbackUtil, true)
        // A desktop window does not offer to keep the screen on.
        verify(!findChild(page, "keepScreenOn").visible)
    }

    function typeAndFinish(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    // A rate of 0 would never reach the trail's end and an interval of 0
    // would make points without end: neither is written.
    function test_testTrailRefusesZeroRateAndInterval_data() {
        return [
            { tag: "rate 0", field: "rate", text: "0", written: "rate(0)", refused: true },
            { tag: "rate 0.5", field: "rate", text: "0.5", written: "rate(0.5)", refused: false },
            { tag: "interval 0", field: "interval", text: "0", written: "interval(0)", refused: true },
            { tag: "interval 20", field: "interval", text: "20", written: "interval(20)", refused: false },
            { tag: "start -190", field: "haStart", text: "-190", written: "start(-190)", refused: true },
            { tag: "start -30", field: "haStart", text: "-30", written: "start(-30)", refused: false },
            { tag: "end 45", field: "haEnd", text: "45", written: "end(45)", refused: false },
        ]
    }

    function test_testTrailRefusesZeroRateAndInterval(data) {
        var page = inj_stackView.push("qrc:/Page/TestTrailPointsPage.qml")
        compare(findChild(page, "rate").text, "0.125")
        var input = findChild(page, data.field)
        typeAndFinish(findChild(input, "field"), data.text)
        compare(inj_testTrailPoints.calls.indexOf(data.written) < 0, data.refused, inj_testTrailPoints.calls)
        // A refused text says why under its field.
        compare(findChild(input, "message").visible, data.refused)
        verify(!findChild(page, "start").enabled, "no mount")
    }

    function test_developerPage() {
        var page = inj_stackView.push("qrc:/Page/DevSettingPage.qml")
        var pae = findChild(page, "paeAlgorithm")
        compare(pae.currentIndex, 1)
        pae.currentIndex = 3
        pae.activated(3)
        compare(inj_pae.algNumber, 3)

        var precision = findChild(page, "morePrecision")
        var before = inj_qAstroFormatSettings.morePrecision
        mouseClick(precision)
        compare(inj_qAstroFormatSettings.morePrecision, !before)
        mouseClick(precision)
        compare(inj_qAstroFormatSettings.morePrecision, before)

        // Objects start-up does not make leave their rows disabled.
        verify(!findChild(page, "savePhotos").enabled)
        verify(!findChild(page, "readPrecision").enabled)

        mouseClick(findChild(page, "openTestTrail"))
        compare(String(inj_stackView.currentItem).indexOf("TestTrailPointsPage"), 0)
        inj_stackView.pop()
        // The row's label leads where its arrow does, unless the arrow is off.
        var trailRow = findChild(page, "openTestTrail").parent.parent
        mouseClick(trailRow, 30, trailRow.height / 2)
        compare(String(inj_stackView.currentItem).indexOf("TestTrailPointsPage"), 0)
        inj_stackView.pop()
        var azRow = findChild(page, "openTestAZTracking").parent.parent
        mouseClick(azRow, 30, azRow.height / 2)
        compare(inj_stackView.currentItem, page)
        mouseClick(findChild(page, "openLog"))
        compare(String(inj_stackView.currentItem).indexOf("DebugLogPage"), 0)
    }

    function test_logPage() {
        var page = inj_stackView.push("qrc:/Page/DebugLogPage.qml")
        var text = findChild(page, "logText")
        compare(text.text, "line 1\nline 2\n")
        mouseClick(findChild(page, "copy"))
        compare(inj_logPage.copies, 1)
        mouseClick(findChild(page, "clear"))
        compare(text.text, "")
        inj_logPage.text = "later"
        inj_stackView.pop()
        inj_stackView.push(page)
        compare(text.text, "later", "read again when shown again")
    }
}
