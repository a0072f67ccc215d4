import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The connect session's dialog over a session that records the calls the
// dialog makes and whose signals the test sends.
TestCase {
    id: testCase
    name: "ConnectPopup"
    width: 428
    height: 700
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        function setUI_toItem(item) {}
    }

    QtObject {
        id: inj_iConnectable
        property bool busy: false
        property string statusText: "Not Connected"
        property string statusDetailText: ""
        property var devicesList: undefined
        property string nextActionText: "Connect"
        property var calls: []
        signal sessionStarted()
        signal sessionDone()
        function record(c) { calls.push(c); calls = calls }
        function startNextAction() { record("next") }
        function selectDevice(i) { record("select(" + i + ")") }
        function cancelSession() { record("cancel") }
    }

    Component {
        id: popupComponent
        PopupConnect {}
    }

    function init() {
        inj_iConnectable.calls = []
        inj_iConnectable.busy = false
        inj_iConnectable.devicesList = undefined
    }

    function started() {
        var popup = createTemporaryObject(popupComponent, testCase)
        inj_iConnectable.sessionStarted()
        tryVerify(function () { return popup.opened })
        return popup
    }

    // The close that follows the session's end cancels nothing; any other
    // close (a tap outside, Escape) cancels the session, once.
    function test_closeCancelsUnlessTheSessionEnded_data() {
        return [
            { tag: "session done", how: "done", calls: [] },
            { tag: "tap outside", how: "outside", calls: ["cancel"] },
            { tag: "escape", how: "escape", calls: ["cancel"] },
        ]
    }

    function test_closeCancelsUnlessTheSessionEnded(data) {
        var popup = started()
        if (data.how === "done")
            inj_iConnectable.sessionDone()
        else if (data.how === "outside")
            mouseClick(testCase, 2, 2)
        else
            keyClick(Qt.Key_Escape)
        tryVerify(function () { return !popup.visible })
        compare(inj_iConnectable.calls, data.calls)

        // A later session opens it again and its end closes it quietly.
        inj_iConnectable.sessionStarted()
        tryVerify(function () { return popup.opened })
        inj_iConnectable.sessionDone()
        tryVerify(function () { return !popup.visible })
        compare(inj_iConnectable.calls, data.calls)
    }

    function test_deviceFrame_data() {
        return [
            { tag: "no list (emulator)", list: undefined, frame: false, none: false },
            { tag: "empty list", list: [], frame: true, none: true },
            { tag: "two devices", list: [{ title: "Mount A" }, { title: "Mount B" }], frame: true, none: false },
        ]
    }

    function test_deviceFrame(data) {
        inj_iConnectable.devicesList = data.list
        var popup = started()
        compare(findChild(popup, "deviceFrame").visible, data.frame)
        compare(findChild(popup, "noDevice").visible, data.none)
    }

    function test_pickingADeviceAndTheButtons() {
        inj_iConnectable.devicesList = [{ title: "Mount A" }, { title: "Mount B" }]
        var popup = started()
        var list = findChild(popup, "deviceList")
        waitForRendering(list)
        compare(list.itemAtIndex(1).text, "Mount B")
        mouseClick(list.itemAtIndex(1))
        compare(popup.deviceIndex, 1)
        mouseClick(findChild(popup, "nextButton"))
        compare(inj_iConnectable.calls, ["select(1)", "next"])
        compare(findChild(popup, "nextButton").text, "Connect")
        compare(findChild(popup, "statusText").text, "Not Connected")
    }

    function test_busyBlocksTheButtonsAndTheList() {
        inj_iConnectable.devicesList = [{ title: "Mount A" }]
        var popup = started()
        inj_iConnectable.busy = true
        verify(!findChild(popup, "nextButton").enabled)
        verify(!findChild(popup, "cancelButton").enabled)
        var list = findChild(popup, "deviceList")
        mouseClick(list.itemAtIndex(0))
        compare(inj_iConnectable.calls, [])
        inj_iConnectable.busy = false
        mouseClick(findChild(popup, "cancelButton"))
        compare(inj_iConnectable.calls, ["cancel"])
    }
}
