import QtQuick
import QtTest
import "qrc:/CommonUI"

// The Sun warning banner: shown on a connection in daylight unless closed
// within the last 43200 s; only its close button hides it.
TestCase {
    id: testCase
    name: "SunWarningBanner"
    width: 400
    height: 100
    visible: true
    when: windowShown

    readonly property string key: "sunwarning.lastDismissedUnixSec"

    QtObject {
        id: inj_sunVisibility
        property bool up: true
        function sunAboveHorizon() { return up }
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: false
        signal mountChanged_q()
    }

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    SunWarningBanner {
        id: banner
        width: testCase.width
    }

    function connectMount() {
        inj_mountConnection.connected = true
        inj_mountConnection.mountChanged_q()
    }

    function nowSec() {
        return Date.now() / 1000
    }

    function init() {
        banner.visible = false
        inj_sunVisibility.up = true
        inj_mountConnection.connected = false
        inj_kvStore.saveDouble(key, 0)
    }

    function test_firstConnectionInDaylightShows() {
        connectMount()
        verify(banner.visible)
        tryVerify(function () { return banner.scrolling })
    }

    function test_closeWindow_data() {
        // Seconds since the last close, and whether a connection shows it.
        // The margins keep the cases clear of the test's own running time.
        return [
            { tag: "one minute short of 12 h", ago: 43200 - 60, shown: false },
            { tag: "just past 12 h", ago: 43200 + 2, shown: true },
            { tag: "closed in the future (clock set back)", ago: -3600, shown: false },
        ]
    }

    function test_closeWindow(data) {
        inj_kvStore.saveDouble(key, Math.floor(nowSec() - data.ago))
        connectMount()
        compare(banner.visible, data.shown)
    }

    function test_closeStoresWholeSecondsAndHides() {
        connectMount()
        verify(banner.visible)
        var before = Math.floor(nowSec())
        mouseClick(findChild(banner, "closeButton"))
        var after = Math.floor(nowSec())
        verify(!banner.visible)
        verify(!banner.scrolling)
        var stored = inj_kvStore.loadDouble(key, -1)
        verify(stored >= before && stored <= after, stored)
        compare(stored, Math.floor(stored))
        connectMount()
        verify(!banner.visible)
    }

    function test_timeBeyond2038IsKept() {
        // 2^33 s is in the 23rd century: far beyond a 32-bit integer, and
        // still a recent close now.
        inj_kvStore.saveDouble(key, 8589934592)
        compare(inj_kvStore.loadDouble(key, 0), 8589934592)
        connectMount()
        verify(!banner.visible)
    }

    function test_sunDownChangesNothingAndShownBannerStays() {
        inj_sunVisibility.up = false
        connectMount()
        verify(!banner.visible)
        inj_sunVisibility.up = true
        connectMount()
        verify(banner.visible)
        inj_sunVisibility.up = false
        inj_mountConnection.connected = false
        inj_mountConnection.mountChanged_q()
        verify(banner.visible)
    }

    // The cycle: stand at the start, move left by the part that does not
    // fit, stand at the end, jump back. Only the move animates: while the
    // text stands nothing asks the window for frames.
    function test_scrollingCycle() {
        banner.width = 200
        banner.waitAtStartMs = 300
        banner.waitAtEndMs = 300
        banner.msPerPixel = 1
        connectMount()
        var distance = banner.scrollDistance
        verify(distance > 50, distance)
        tryVerify(function () { return banner.scrolling })
        verify(!banner.moving, "it stands first")
        compare(banner.textX, 0)
        tryVerify(function () { return banner.moving }, 2000)
        tryVerify(function () { return !banner.moving }, 2000)
        compare(banner.textX, -distance)
        verify(banner.scrolling, "it waits at the end")
        tryCompare(banner, "textX", 0, 2000)
        verify(banner.scrolling && !banner.moving, "back at the start, standing again")
        tryVerify(function () { return banner.moving }, 2000)

        mouseClick(findChild(banner, "closeButton"))
        verify(!banner.scrolling)
        compare(banner.textX, 0)
        banner.waitAtStartMs = 3000
        banner.waitAtEndMs = 2000
        banner.msPerPixel = 15
        banner.width = Qt.binding(function () { return testCase.width })
    }

    function test_fittingTextStandsStill() {
        banner.width = 3000
        connectMount()
        compare(banner.scrollDistance, 0)
        wait(50)
        compare(banner.textX, 0)
        banner.width = Qt.binding(function () { return testCase.width })
    }
}
