import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The developer page with the developer settings present, over a stand-in
// that hands back a fixed speed-compensation text.
TestCase {
    id: testCase
    name: "DevPage"
    width: 428
    height: 900
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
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
        id: inj_devSetting
        property int autoAlign_trackingStableMs: 15000
        property string precision
        function speedFineAdjustmentPrecision_debugString() { return precision }
        function setAutoAlign_trackingStableMs(v) { autoAlign_trackingStableMs = v }
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: false
    }

    QtObject {
        id: inj_toaster
        property var shown: []
        function show(text) { shown.push(text); shown = shown }
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_toaster.shown = []
    }

    // A motor controller's text is shown; none is said in a short message
    // instead of leaving the press unanswered, which tells no mount from
    // the emulated one (connected, but with no motor controller to ask).
    function test_speedCompensationDetails_data() {
        return [
            { tag: "motor controller", text: "AXIS1 stepsPerRev: 4096000\nmin resolution ppm: 0.742770",
              connected: true, shown: true, toasts: [] },
            { tag: "no mount", text: "", connected: false, shown: false,
              toasts: ["No speed compensation details: connect to a mount's motor controller"] },
            { tag: "emulated mount", text: "", connected: true, shown: false,
              toasts: ["No speed compensation details: the emulated mount has no motor controller"] },
        ]
    }

    function test_speedCompensationDetails(data) {
        inj_devSetting.precision = data.text
        inj_mountConnection.connected = data.connected
        var page = inj_stackView.push("qrc:/Page/DevSettingPage.qml")
        var details = findChild(page, "precisionText")
        verify(!details.visible)
        mouseClick(findChild(page, "readPrecision"))
        compare(details.visible, data.shown)
        compare(details.text, data.text)
        compare(inj_toaster.shown, data.toasts)
    }
}
