import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The trail-points pop-up over a stand-in mount: it opens when the mount
// starts following a trail, shows the progress and the state, keeps the
// position lines refreshing while open, and stops the mount when closed.
TestCase {
    id: testCase
    name: "TrailPointsPopup"
    width: 428
    height: 900
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    QtObject {
        id: fakeMount
        property int mountMode: MountMode.EQ
        property int flippingMode: 0
        property bool trailPointsTracking: false
        property var trailPointsTaskInfo: undefined
        property int aborts: 0
        signal trailPointsTaskChanged()
        signal trailPointsProgress(var progress)
        function abortSlewAsync() { ++aborts }
    }

    QtObject {
        id: inj_mountConnection
        property var mount: fakeMount
        property bool connected: true
    }

    QtObject {
        id: inj_trailPointsStatus
        property string targetPosition1: "7h40m +5"
        property string targetPosition2: "E 80 +60"
        property int active: 0
        function incActive() { ++active }
        function decActive() { --active }
    }

    Component {
        id: popupComponent
        TrailPointsPopup { width: 428; height: 900 }
    }

    property var popup: null

    function init() {
        fakeMount.trailPointsTracking = false
        fakeMount.trailPointsTaskInfo = undefined
        fakeMount.flippingMode = 0
        fakeMount.aborts = 0
        inj_trailPointsStatus.active = 0
        popup = createTemporaryObject(popupComponent, testCase)
    }

    function text(name) { return findChild(popup.contentItem, name).text }

    function startTrail() {
        // As the mount starts a run: a placeholder result, not ended.
        fakeMount.trailPointsTaskInfo = { objectName: "ISS", totalPoints: 200, cmdRet: 2,
                                          cmdRet_string: "Communication error", ended: false }
        fakeMount.trailPointsTracking = true
        fakeMount.trailPointsTaskChanged()
        tryVerify(function () { return popup.opened })
    }

    function test_opensOnlyWhenATrailStarts() {
        fakeMount.trailPointsTaskChanged()
        wait(50)
        verify(!popup.opened, "no trail is followed")
        startTrail()
        compare(inj_trailPointsStatus.active, 1)
        compare(text("trailName"), "ISS")
        compare(text("position1"), "7h40m +5")
        compare(text("state"), "~")
        compare(text("progress"), "0/200\n(0%)")
    }

    function test_showsTheProgressAndTheOutcome() {
        startTrail()
        fakeMount.trailPointsProgress({ state: TrailPointsDetailedState.SlewTo, donePoints: 0 })
        compare(text("state"), "Go To")
        fakeMount.trailPointsProgress({ state: TrailPointsDetailedState.Waiting, donePoints: 0 })
        compare(text("state"), "Waiting")
        fakeMount.trailPointsProgress({ state: TrailPointsDetailedState.Tracking, donePoints: 67 })
        compare(text("state"), "Tracking")
        compare(text("progress"), "67/200\n(33%)")
        fakeMount.trailPointsTaskInfo = { objectName: "ISS", totalPoints: 200, cmdRet: 0, cmdRet_string: "OK",
                                          ended: true }
        compare(text("state"), "OK")
    }

    function test_warnsOfManualFlippingOnAnEquatorialMount() {
        startTrail()
        verify(!findChild(popup.contentItem, "flippingWarning").visible)
        fakeMount.flippingMode = 1
        verify(findChild(popup.contentItem, "flippingWarning").visible)
        fakeMount.mountMode = MountMode.AZ
        verify(!findChild(popup.contentItem, "flippingWarning").visible)
        fakeMount.mountMode = MountMode.EQ
    }

    function test_closingStopsTheMountAndTheRefresh() {
        startTrail()
        mouseClick(findChild(popup.contentItem, "closeButton"))
        tryVerify(function () { return !popup.visible })
        compare(fakeMount.aborts, 1)
        compare(inj_trailPointsStatus.active, 0)
    }
}
