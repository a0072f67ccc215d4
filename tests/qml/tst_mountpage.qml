import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The mount page: Connect and Cancel follow the session, the direction
// buttons slew while held, tracking, park and the position readout reach
// the mount.
TestCase {
    id: testCase
    name: "MountPage"
    width: 428
    height: 900
    visible: true
    when: windowShown

    readonly property real sidereal: 7.292115845221407e-5

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    QtObject {
        id: inj_iConnectable
        property bool busy: false
        property string statusText: ""
        property string statusDetailText: ""
        property string nextActionText: "Connect"
        property var calls: []
        function startNextAction() { calls.push("next") }
        function cancelSession() { calls.push("cancel") }
    }

    QtObject {
        id: fakeMount
        property bool trackingEnabled: false
        property bool slewingTo: false
        property bool realTracking: false
        property bool parked: false
        property var calls: []
        property bool reading: false
        function slewAxisAsync_q(axis, speed) { calls.push(["slew", axis, speed]) }
        function stopAxisAsync_q(axis) { calls.push(["stop", axis]) }
        function abortSlewAsync() { calls.push(["abort"]) }
        function parkAsync(atHome) { calls.push(["park", atHome]) }
        function unparkAsync() { calls.push(["unpark"]) }
        function setPeriodicPositionRead(on) { reading = on }
        function lastMountAxisDeg_q() { return [-90, 45.5] }
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: false
        property var mount: null
        signal positionChanged()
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

    function connectMount() {
        inj_mountConnection.mount = fakeMount
        inj_mountConnection.connected = true
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_mountConnection.connected = false
        inj_mountConnection.mount = null
        inj_iConnectable.busy = false
        inj_iConnectable.calls = []
        inj_iConnectable.statusText = ""
        inj_iConnectable.nextActionText = "Connect"
        fakeMount.calls = []
        fakeMount.parked = false
        fakeMount.trackingEnabled = false
    }

    function test_theButtonFollowsTheSession() {
        var page = inj_stackView.push("qrc:/Page/MountPage.qml")
        var next = findChild(page, "nextActionButton")
        var cancel = findChild(page, "cancelButton")
        compare(findChild(page, "statusText").text, "Not connected")
        compare(next.text, "Connect")
        verify(!cancel.visible)
        mouseClick(next)
        compare(inj_iConnectable.calls, ["next"])

        // While the session works, Connect waits and Cancel ends it.
        inj_iConnectable.busy = true
        inj_iConnectable.statusText = "Connecting"
        compare(findChild(page, "statusText").text, "Connecting")
        verify(!next.enabled)
        verify(cancel.visible)
        mouseClick(cancel)
        compare(inj_iConnectable.calls, ["next", "cancel"])

        // Without a mount nothing can be moved.
        verify(!findChild(page, "northButton").enabled)
        verify(!findChild(page, "trackingSwitch").enabled)
    }

    function test_directionButtonsSlewWhileHeldAndStopWhenLetGo() {
        connectMount()
        var page = inj_stackView.push("qrc:/Page/MountPage.qml")
        var north = findChild(page, "northButton")
        mousePress(north)
        mouseRelease(north)
        mouseClick(findChild(page, "speed2"))
        var east = findChild(page, "eastButton")
        mousePress(east)
        mouseRelease(east)
        mouseClick(findChild(page, "stopButton"))
        compare(fakeMount.calls.length, 5)
        compare(fakeMount.calls[0][0], "slew")
        compare(fakeMount.calls[0][1], 1)
        fuzzyCompare(fakeMount.calls[0][2], 128 * sidereal, 1e-12)
        compare(fakeMount.calls[1], ["stop", 1])
        compare(fakeMount.calls[2][1], 0)
        fuzzyCompare(fakeMount.calls[2][2], -800 * sidereal, 1e-12)
        compare(fakeMount.calls[3], ["stop", 0])
        compare(fakeMount.calls[4], ["abort"])
    }

    function test_trackingParkAndThePositionReachTheMount() {
        connectMount()
        var page = inj_stackView.push("qrc:/Page/MountPage.qml")
        verify(fakeMount.reading)
        compare(findChild(page, "positionText").text, "Axis 1: -90.00°   Axis 2: 45.50°")

        mouseClick(findChild(page, "trackingSwitch"))
        verify(fakeMount.trackingEnabled)

        var park = findChild(page, "parkButton")
        var unpark = findChild(page, "unparkButton")
        verify(!unpark.enabled)
        mouseClick(park)
        fakeMount.parked = true
        verify(!park.enabled)
        verify(findChild(page, "parkedText").visible)
        mouseClick(unpark)
        compare(fakeMount.calls, [["park", true], ["unpark"]])

        inj_stackView.pop()
        verify(!fakeMount.reading)
    }
}
