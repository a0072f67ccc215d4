import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount

// The trail-points pop-up over a stand-in mount: it opens when the mount
// starts following a trail, shows the progress and the state, keeps the
// position lines refreshing while open, and stops the mount when closed
// while that mount still runs the trail. A trail that ends is shown ended
// with its result, whether its mount stays connected or is taken from the
// pages (the controller lost, a Disconnect), and nothing turns for it any
// more. Each run of a trail is shown from its own start: the mount tells
// runs apart by an id, in the task info and in each progress report.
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
    // The id of the last run a stand-in mount started.
    property int lastRunId: 0

    function init() {
        fakeMount = createTemporaryObject(mountComponent, testCase)
        inj_mountConnection.mount = fakeMount
        inj_trailPointsStatus.active = 0
        popup = createTemporaryObject(popupComponent, testCase)
    }

    function text(name) { return findChild(popup.contentItem, name).text }
    function busy() { return findChild(popup.contentItem, "trailBusy") }

    // As a mount starts a run: an id of its own, a placeholder result, not
    // ended.
    function startRun(mount, name, total) {
        mount.trailPointsTaskInfo = { objectName: name, totalPoints: total, cmdRet: 2,
                                      cmdRet_string: "Communication error", ended: false, runId: ++lastRunId }
        mount.trailPointsTracking = true
        mount.trailPointsTaskChanged()
        return lastRunId
    }

    function startTrail() {
        startRun(fakeMount, "ISS", 200)
        tryVerify(function () { return popup.opened })
    }

    // As a mount reports a run's progress: of its latest run unless told.
    function report(mount, state, done, runId) {
        mount.trailPointsProgress({ state: state, donePoints: done,
                                    runId: runId === undefined ? mount.trailPointsTaskInfo.runId : runId })
    }

    // A trail under way, the mount following its points.
    function trackTrail() {
        startTrail()
        report(fakeMount, TrailPointsDetailedState.Tracking, 67)
        compare(text("state"), "Tracking")
        verify(busy().running)
    }

    // As the mount tells a run's end: its result, ended; its axes idle.
    function endTrail(mount, result, resultText) {
        const run = mount.trailPointsTaskInfo
        mount.trailPointsTracking = false
        mount.trailPointsTaskInfo = { objectName: run.objectName, totalPoints: run.totalPoints, cmdRet: result,
                                      cmdRet_string: resultText, ended: true, runId: run.runId }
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
        report(fakeMount, TrailPointsDetailedState.SlewTo, 0)
        compare(text("state"), "Go To")
        report(fakeMount, TrailPointsDetailedState.Waiting, 0)
        compare(text("state"), "Waiting")
        report(fakeMount, TrailPointsDetailedState.Tracking, 67)
        compare(text("state"), "Tracking")
        compare(text("progress"), "67/200\n(33%)")
        fakeMount.trailPointsTaskInfo = { objectName: "ISS", totalPoints: 200, cmdRet: 0, cmdRet_string: "OK",
                                          ended: true, runId: lastRunId }
        compare(text("state"), "OK")
        compare(text("progress"), "67/200\n(33%)")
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
    // and closing it stops no mount: the trail has ended.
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
            compare(mount.aborts, 0)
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
        startRun(next, "Tiangong", 50)
        compare(text("trailName"), "Tiangong")
        compare(text("state"), "~")
        report(next, TrailPointsDetailedState.Tracking, 10)
        report(first, TrailPointsDetailedState.Waiting, 199)
        compare(text("state"), "Tracking")
        compare(text("progress"), "10/50\n(20%)")
        verify(busy().running)
        endTrail(next, 0, "Successful")
        compare(text("state"), "Successful")
        verify(!busy().running)
    }

    // A new trail on the same mount, started while the pop-up still shows
    // the one before (running, or ended a moment ago): shown from its own
    // start, with its own total and state and no wheel until it reports
    // its own; a report of the trail before, still on its way, is not shown
    // for it.
    function test_aNewTrailOnTheSameMountIsShownFromItsOwnStart_data() {
        return [
            { tag: "while the first runs", firstEnded: false },
            { tag: "after the first ended", firstEnded: true },
        ]
    }

    function test_aNewTrailOnTheSameMountIsShownFromItsOwnStart(data) {
        trackTrail()
        const first = fakeMount.trailPointsTaskInfo.runId
        if (data.firstEnded)
            endTrail(fakeMount, 0, "Successful")

        startRun(fakeMount, "Tiangong", 50)
        report(fakeMount, TrailPointsDetailedState.Tracking, 68, first)
        compare(text("trailName"), "Tiangong")
        compare(text("progress"), "0/50\n(0%)")
        compare(text("state"), "~")
        verify(!busy().running, "the trail before's wheel turns for the new one")

        report(fakeMount, TrailPointsDetailedState.Waiting, 0)
        compare(text("state"), "Waiting")
        report(fakeMount, TrailPointsDetailedState.Tracking, 10)
        compare(text("progress"), "10/50\n(20%)")
        compare(text("state"), "Tracking")
        verify(busy().running)
        verify(popup.opened)
    }

    // A trail the mount could not follow, after a trail of the same mount
    // the pop-up still shows: none of its points was sent, and the mount
    // ends it saying so, with its slew ahead reported (no point done) or
    // before any report of it reached the pop-up. The pop-up shows no
    // point done, neither of this trail nor of the one before, and that
    // result, with no wheel.
    function test_aTrailNotFollowedShowsNoPointDone_data() {
        return [
            { tag: "ended before its first report", reported: false },
            { tag: "its slew ahead reported", reported: true },
        ]
    }

    function test_aTrailNotFollowedShowsNoPointDone(data) {
        trackTrail()
        startRun(fakeMount, "Starlink", 16)
        if (data.reported) {
            report(fakeMount, TrailPointsDetailedState.SlewTo, 0)
            compare(text("state"), "Go To")
        }
        endTrail(fakeMount, 4, "Not followed: no point could be reached in time")
        compare(text("trailName"), "Starlink")
        compare(text("progress"), "0/16\n(0%)")
        compare(text("state"), "Not followed: no point could be reached in time")
        verify(!busy().running)
    }

    // Connected again while the pop-up still shows the trail of the mount
    // before: Close sends no stop to the mount connected since, which never
    // ran that trail, and stops the mount before only while that mount
    // still runs it (taken from the pages, its end not told yet).
    function test_closingAfterAReconnectStopsOnlyTheTrailsOwnMount_data() {
        return [
            { tag: "the trail ended, its mount kept", ended: true, gone: false, stops: 0 },
            { tag: "the trail ended, its mount gone", ended: true, gone: true, stops: 0 },
            { tag: "the trail still runs on its mount", ended: false, gone: false, stops: 1 },
        ]
    }

    function test_closingAfterAReconnectStopsOnlyTheTrailsOwnMount(data) {
        trackTrail()
        const first = fakeMount
        inj_mountConnection.mount = null
        if (data.ended)
            endTrail(first, 2, "Communication error")
        if (data.gone) {
            first.destroy()
            tryVerify(function () { return popup.trailMount === null })
        }
        const next = createTemporaryObject(mountComponent, testCase)
        inj_mountConnection.mount = next
        compare(text("trailName"), "ISS")

        mouseClick(findChild(popup.contentItem, "closeButton"))
        tryVerify(function () { return !popup.visible })
        compare(next.aborts, 0, "the mount connected since was stopped")
        if (!data.gone)
            compare(first.aborts, data.stops)
        compare(inj_trailPointsStatus.active, 0)
    }

    // A trail whose points all reach the controller at once is tracked and
    // ends within one frame: once it has ended, the window draws no more
    // than before it.
    function test_aTrailTrackedAndEndedAtOnceLeavesTheWindowIdle() {
        startTrail()
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            report(fakeMount, TrailPointsDetailedState.Tracking, 200)
            verify(busy().running)
            endTrail(fakeMount, 0, "Successful")
        }, "a trail tracked and ended at once")
        compare(text("state"), "Successful")
        compare(text("progress"), "200/200\n(100%)")
        verify(!busy().running)
    }
}
