import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount

// The trail-points pop-up over a stand-in mount: it opens when the mount
// starts following a trail, shows the progress and the state, keeps the
// position lines refreshing while open, and stops the mount when closed. A
// trail that ends is shown ended with its result, whether its mount stays
// connected or is taken from the pages (the controller lost, a Disconnect),
// and nothing turns for it any more.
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

    // The mount as the pop-up reads it; made anew for each test, so that a
    // test can let it go.
    Component {
        id: mountComponent
        QtObject {
            property int mountMode: MountMode.EQ
            property int flippingMode: 0
            property bool trailPointsTracking: false
            property var trailPointsTaskInfo: undefined
            property int aborts: 0
            signal trailPointsTaskChanged()
            signal trailPointsProgress(var progress)
            function abortSlewAsync() { ++aborts }
        }
    }
    property var fakeMount: null

    QtObject {
        id: inj_mountConnection
        property var mount: null
        property bool connected: !!mount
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
        fakeMount = createTemporaryObject(mountComponent, testCase)
        inj_mountConnection.mount = fakeMount
        inj_trailPointsStatus.active = 0
        popup = createTemporaryObject(popupComponent, testCase)
    }

    function text(name) { return findChild(popup.contentItem, name).text }
    function busy() { return findChild(popup.contentItem, "trailBusy") }

    function startTrail() {
        // As the mount starts a run: a placeholder result, not ended.
        fakeMount.trailPointsTaskInfo = { objectName: "ISS", totalPoints: 200, cmdRet: 2,
                                          cmdRet_string: "Communication error", ended: false }
        fakeMount.trailPointsTracking = true
        fakeMount.trailPointsTaskChanged()
        tryVerify(function () { return popup.opened })
    }

    // A trail under way, the mount following its points.
    function trackTrail() {
        startTrail()
        fakeMount.trailPointsProgress({ state: TrailPointsDetailedState.Tracking, donePoints: 67 })
        compare(text("state"), "Tracking")
        verify(busy().running)
    }

    // As the mount tells a run's end: its result, ended; its axes idle.
    function endTrail(mount, result, resultText) {
        mount.trailPointsTracking = false
        mount.trailPointsTaskInfo = { objectName: "ISS", totalPoints: 200, cmdRet: result,
                                      cmdRet_string: resultText, ended: true }
        mount.trailPointsTaskChanged()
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
    // A trail ends: while its mount stays connected; as the session takes
    // the mount from the pages on the controller's loss (the end told on
    // the same turn); on a Disconnect, whose end is told a moment after the
    // mount was taken; and as the mount goes, which tells the end of a
    // trail still running as it goes. The pop-up shows the run ended with
    // its result and what it had shown of it, its wheel no longer turns,
    // and closing it stops the mount only when there is one.
    function test_aTrailThatEndsIsShownEndedWithItsResult_data() {
        return [
            { tag: "connected", taken: "never", gone: false, result: 0, told: "Successful" },
            { tag: "the loss", taken: "as it ends", gone: false, result: 2, told: "Communication error" },
            { tag: "a Disconnect", taken: "before", gone: false, result: 3, told: "Operation canceled" },
            { tag: "the mount goes", taken: "before", gone: true, result: 2, told: "Communication error" },
        ]
    }

    function test_aTrailThatEndsIsShownEndedWithItsResult(data) {
        trackTrail()
        const mount = fakeMount
        if (data.taken === "before") {
            inj_mountConnection.mount = null
            // Until its end is told the trail runs on.
            compare(text("trailName"), "ISS")
            compare(text("state"), "Tracking")
        }
        if (data.taken === "as it ends")
            inj_mountConnection.mount = null
        endTrail(mount, data.result, data.told)
        if (data.gone) {
            mount.destroy()
            tryVerify(function () { return popup.trailMount === null })
        }
        compare(text("state"), data.told)
        verify(!busy().running, "the busy wheel still turns")
        compare(text("trailName"), "ISS")
        compare(text("progress"), "67/200\n(33%)")
        verify(popup.opened)

        mouseClick(findChild(popup.contentItem, "closeButton"))
        tryVerify(function () { return !popup.visible })
        if (!data.gone)
            compare(mount.aborts, data.taken === "never" ? 1 : 0)
        compare(inj_trailPointsStatus.active, 0)
    }

    // A mount that went without telling the end of its trail ended it all
    // the same: the run shows ended, with no outcome it could show.
    function test_aTrailWhoseMountWentUntoldIsShownEnded() {
        trackTrail()
        inj_mountConnection.mount = null
        fakeMount.destroy()
        tryVerify(function () { return !busy().running })
        compare(text("state"), "~")
        compare(text("trailName"), "ISS")
    }

    // Connected again while the pop-up still shows a trail the loss ended:
    // a trail the new mount starts is the one shown from then on.
    function test_aTrailOnTheNextMountIsFollowed() {
        trackTrail()
        const first = fakeMount
        inj_mountConnection.mount = null
        endTrail(first, 2, "Communication error")
        compare(text("state"), "Communication error")

        const next = createTemporaryObject(mountComponent, testCase)
        inj_mountConnection.mount = next
        next.trailPointsTaskInfo = { objectName: "Tiangong", totalPoints: 50, cmdRet: 2,
                                     cmdRet_string: "Communication error", ended: false }
        next.trailPointsTracking = true
        next.trailPointsTaskChanged()
        compare(text("trailName"), "Tiangong")
        compare(text("state"), "~")
        next.trailPointsProgress({ state: TrailPointsDetailedState.Tracking, donePoints: 10 })
        first.trailPointsProgress({ state: TrailPointsDetailedState.Waiting, donePoints: 199 })
        compare(text("state"), "Tracking")
        compare(text("progress"), "10/50\n(20%)")
        verify(busy().running)
        endTrail(next, 0, "Successful")
        compare(text("state"), "Successful")
        verify(!busy().running)
    }

    // A trail whose points all reach the controller at once is tracked and
    // ends within one frame: once it has ended, the window draws no more
    // than before it.
    function test_aTrailTrackedAndEndedAtOnceLeavesTheWindowIdle() {
        startTrail()
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            fakeMount.trailPointsProgress({ state: TrailPointsDetailedState.Tracking, donePoints: 200 })
            verify(busy().running)
            endTrail(fakeMount, 0, "Successful")
        }, "a trail tracked and ended at once")
        compare(text("state"), "Successful")
        compare(text("progress"), "200/200\n(100%)")
        verify(!busy().running)
    }
}
