import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount
import "qrc:/Page"
import "qrc:/Script/AppUI.js" as AppUI

// The pages of the mount's models over stand-ins: the centring page, the
// object and general information pages, the tracking page and the
// header's status icon.
TestCase {
    id: testCase
    name: "ProcedurePages"
    width: 428
    height: 800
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
        function ensureShow(page) { AppUI.stackView_ensureShow(inj_stackView, page) }
        function inclusivePop(page) { AppUI.stackView_inclusivePop(inj_stackView, page) }
    }

    QtObject {
        id: fakeMount
        property int mountMode: MountMode.EQ
        property bool realTracking: false
        property bool supportsPpec: true
        property bool lastPpecPlayback: false
        property double pePeriodSec: 479
        property var playbackCalls: []
        function setPpecPlaybackAsync(on) { playbackCalls.push(on); playbackCalls = playbackCalls }
    }

    QtObject {
        id: inj_mountConnection
        property var mount: fakeMount
        property bool connected: mount !== null
        signal mountChanged_q()
    }

    QtObject {
        id: inj_centeringUIStub
        property bool centerButtonReady: true
        property int centers: 0
        property int closes: 0
        signal shouldShow(string targetName, string coord)
        signal shouldInclusivePop()
        function center() { ++centers }
        function onClose() { ++closes }
    }

    QtObject {
        id: inj_oriSensor
        property string azAltString: "N 10 +20"
        property var requests: []
        function requestPeriodicUpdate(on) { requests.push(on); requests = requests }
    }

    ListModel {
        id: rows
        ListElement { category: "Basic Information"; title: "Name"; value: "M 31"; firstItemInSection: true }
        ListElement { category: "Visibility"; title: ""; value: "Always above horizon"; firstItemInSection: true }
    }

    QtObject {
        id: inj_objectInfoList
        property var slewToProhibition: undefined
        property var listModel: rows
        property var calls: []
        property var shown: null
        function record(c) { calls.push(c); calls = calls }
        function astroObjShow(ao) { shown = ao }
        function setUpdating(on) { record("setUpdating(" + on + ")") }
        function startGoTo() { record("startGoTo") }
        function startPointAndTrack() { record("startPointAndTrack") }
    }

    QtObject {
        id: inj_generalInfoList
        property var listModel: rows
        property var calls: []
        function setUpdating(on) { calls.push(on); calls = calls }
    }

    QtObject {
        id: inj_trackingUI
        property int trackingStatus: TrackingStatus.Sidereal
        property string pointAndTrackTarget: ""
        property var chosen: []
        function setTrackingStatus(v) { chosen.push(v); chosen = chosen }
    }

    QtObject {
        id: inj_catalogSettings
        property bool enableObserveSun: false
    }

    QtObject {
        id: inj_converserTimeoutForwarder
        property bool timedout: false
    }

    Component { id: centeringComponent; CenteringPage {} }
    Component { id: objectInfoComponent; ObjectInfoPage {} }
    Component { id: generalInfoComponent; GeneralInfoPage {} }
    Component { id: trackingComponent; TrackingPage {} }
    Component {
        id: sectionListComponent
        SectionListView {
            width: testCase.width
            height: testCase.height
            model: sectionRows.model
        }
    }
    Component { id: statusIconComponent; MountStatusIcon {} }

    function init() {
        fakeMount.mountMode = MountMode.EQ
        fakeMount.realTracking = false
        fakeMount.lastPpecPlayback = false
        fakeMount.playbackCalls = []
        inj_mountConnection.mount = fakeMount
        inj_centeringUIStub.centerButtonReady = true
        inj_centeringUIStub.centers = 0
        inj_centeringUIStub.closes = 0
        inj_oriSensor.requests = []
        inj_objectInfoList.slewToProhibition = undefined
        inj_objectInfoList.calls = []
        inj_generalInfoList.calls = []
        inj_trackingUI.trackingStatus = TrackingStatus.Sidereal
        inj_trackingUI.pointAndTrackTarget = ""
        inj_trackingUI.chosen = []
        inj_catalogSettings.enableObserveSun = false
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_languageManager.language = "en"
    }

    function test_theCentringPageOpensOnItsStubAndClosesOnItOrWhenTheMountGoes() {
        var page = createTemporaryObject(centeringComponent, testCase, { visible: false })
        inj_centeringUIStub.shouldShow("Vega", "az 45 alt 30")
        compare(inj_stackView.currentItem, page)
        compare(findChild(page, "targetName").text, "Vega")
        compare(findChild(page, "coordinate").text, "az 45 alt 30")
        compare(findChild(page, "deviceOrientation").text, "N 10 +20")
        compare(inj_oriSensor.requests, [true])
        verify(inj_mainUIUtil.showFooter.value)

        var center = findChild(page, "centerButton")
        inj_centeringUIStub.centerButtonReady = false
        verify(!center.enabled)
        inj_centeringUIStub.centerButtonReady = true
        mouseClick(center)
        compare(inj_centeringUIStub.centers, 1)

        inj_centeringUIStub.shouldInclusivePop()
        verify(inj_stackView.currentItem !== page)
        compare(inj_centeringUIStub.closes, 1)
        compare(inj_oriSensor.requests, [true, false])

        inj_centeringUIStub.shouldShow("Deneb", "az 50 alt 40")
        compare(inj_stackView.currentItem, page)
        inj_mountConnection.mount = null
        inj_mountConnection.mountChanged_q()
        verify(inj_stackView.currentItem !== page, "the mount went")
    }

    function test_theObjectPageWarnsAndOffersWhatTheMountAllows_data() {
        return [
            { tag: "allowed EQ", mode: MountMode.EQ, prohibition: undefined, warning: "", goto: true, pt: false },
            { tag: "allowed AZ", mode: MountMode.AZ, prohibition: undefined, warning: "", goto: true, pt: true },
            { tag: "too low", mode: MountMode.AZ, prohibition: SlewToProhibition.AltitudeOutOfRange,
              warning: "Altitude outside of limits", goto: false, pt: true },
            { tag: "Sun", mode: MountMode.EQ, prohibition: SlewToProhibition.TooCloseToSun,
              warning: "Too close to Sun", goto: false, pt: false },
        ]
    }

    function test_theObjectPageWarnsAndOffersWhatTheMountAllows(data) {
        fakeMount.mountMode = data.mode
        inj_objectInfoList.slewToProhibition = data.prohibition
        var page = createTemporaryObject(objectInfoComponent, testCase, { visible: false })
        page.go({ name: "M 31" })
        compare(inj_stackView.currentItem, page)
        compare(inj_objectInfoList.calls, ["setUpdating(true)"])
        var warning = findChild(page, "prohibitionWarning")
        compare(warning.visible, data.warning !== "")
        if (data.warning !== "")
            compare(warning.text, data.warning)
        var goTo = findChild(page, "gotoButton")
        var pt = findChild(page, "pointAndTrackButton")
        compare(goTo.enabled, data.goto)
        compare(pt.visible, data.pt)
        compare(pt.enabled, data.goto)

        page.handleControllerAction(HandleControllerListener.MOUNT_GOTO_STOP, 0, HandleController.DOWN, 0)
        compare(inj_objectInfoList.calls.indexOf("startGoTo") >= 0, data.goto)
        inj_stackView.pop(null)
        compare(inj_objectInfoList.calls[inj_objectInfoList.calls.length - 1], "setUpdating(false)")
    }

    function test_theObjectPagesButtonsWaitForAMount() {
        inj_mountConnection.mount = null
        var page = createTemporaryObject(objectInfoComponent, testCase, { visible: false })
        page.go({ name: "M 31" })
        verify(!findChild(page, "gotoButton").enabled)
        verify(!findChild(page, "pointAndTrackButton").visible)
        verify(!findChild(page, "prohibitionWarning").visible)
    }

    function test_theObjectPagesFocusWalksOverTheVisibleButtons() {
        fakeMount.mountMode = MountMode.AZ
        var page = createTemporaryObject(objectInfoComponent, testCase, { visible: false })
        page.go({ name: "M 31" })
        page.handleControllerAction(HandleControllerListener.UI_RIGHT, 0, HandleController.DOWN, 0)
        page.handleControllerAction(HandleControllerListener.UI_RIGHT, 0, HandleController.DOWN, 0)
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.DOWN, 0)
        page.handleControllerAction(HandleControllerListener.UI_RIGHT, 0, HandleController.DOWN, 0)
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.DOWN, 0)
        compare(inj_objectInfoList.calls.slice(1), ["startPointAndTrack", "startGoTo"])
    }

    function test_anUntitledRowCentresItsValue() {
        var page = createTemporaryObject(objectInfoComponent, testCase, { visible: false })
        page.go({ name: "M 31" })
        var list = findChild(page, "objectInfoList")
        waitForRendering(list)
        var values = []
        var titles = []
        function collect(item) {
            if (item.objectName === "rowValue")
                values.push(item)
            if (item.objectName === "rowTitle")
                titles.push(item)
            for (var i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(list.contentItem)
        compare(values.length, 2)
        var named = values[0].text === "M 31" ? 0 : 1
        compare(values[named].horizontalAlignment, Text.AlignLeft)
        compare(values[1 - named].horizontalAlignment, Text.AlignHCenter)
        verify(values[1 - named].width > values[named].width, "the untitled value spans the row")
    }

    // An object's rows as the information list builds them: name, magnitude
    // and its own texts, six positions, one or three visibility rows. Each
    // value tells the object, the section and the place in it.
    // The section titles as the English and the German list name them.
    readonly property var english: ["Basic Information", "Coordinates", "Visibility"]
    readonly property var german: ["Grundinformationen", "Koordinaten", "Sichtbarkeit"]

    function objectRows(name, basicRows, visibilityRows, sections) {
        var titles = sections || english
        var rows = []
        function add(category, count) {
            for (var i = 0; i < count; ++i)
                rows.push([category, category + " " + i, name + "|" + category + "|" + i])
        }
        add(titles[0], basicRows)
        add(titles[1], 6)
        add(titles[2], visibilityRows)
        return rows
    }

    function visibleItems(list, objectName) {
        var found = []
        function collect(item) {
            if (item.objectName === objectName && item.visible)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(list.contentItem)
        return found
    }

    function test_sectionTitlesStayWithTheirSectionsFromObjectToObject() {
        sectionRows.show([])
        var list = createTemporaryObject(sectionListComponent, testCase)
        // One list through objects one after the other: other row counts,
        // then the same count split otherwise, then a plain tick, then the
        // same object with every title in another language and back.
        var steps = [
            { name: "Sirius", basic: 4, visibility: 3 },
            { name: "M 41", basic: 6, visibility: 3 },
            { name: "Polaris", basic: 6, visibility: 1 },
            { name: "Vega", basic: 4, visibility: 3 },
            { name: "Moon", basic: 2, visibility: 1 },
            { name: "Moon", basic: 2, visibility: 1 },
            { name: "Moon", basic: 2, visibility: 1, sections: german },
            { name: "Moon", basic: 2, visibility: 1, sections: german },
            { name: "Arcturus", basic: 5, visibility: 3, sections: german },
            { name: "Arcturus", basic: 5, visibility: 3 },
        ]
        for (var s = 0; s < steps.length; ++s) {
            var step = steps[s]
            var at = " (step " + s + ", " + step.name + ")"
            var rows = objectRows(step.name, step.basic, step.visibility, step.sections)
            sectionRows.show(rows)
            list.forceLayout()
            waitForRendering(list)

            var rowItems = visibleItems(list, "sectionRow")
            compare(rowItems.map(function(r) { return r.value }).sort(),
                    rows.map(function(r) { return r[2] }).sort(), "every row shown once" + at)
            for (var r = 0; r < rowItems.length; ++r) {
                var cells = rowItems[r].value.split("|")
                compare(rowItems[r].title, cells[1] + " " + cells[2], "title beside " + rowItems[r].value + at)
            }

            // Every title bar stands directly above the first row of its
            // own section, and each section has one.
            var headers = visibleItems(list, "sectionHeader")
            var titled = {}
            for (var h = 0; h < headers.length; ++h) {
                var below = null
                for (r = 0; r < rowItems.length; ++r) {
                    if (Math.abs(rowItems[r].y - (headers[h].y + headers[h].height)) < 0.5)
                        below = rowItems[r]
                }
                verify(below !== null, "a row under the title " + headers[h].title + at)
                compare(headers[h].title + "|" + "0", below.value.split("|").slice(1).join("|"),
                        "title over " + below.value + at)
                titled[headers[h].title] = true
            }
            compare(Object.keys(titled).sort(), (step.sections || english).slice().sort(), at)
        }
    }

    function test_theInformationPageUpdatesOnlyWhileShown() {
        var page = createTemporaryObject(generalInfoComponent, testCase, { visible: false })
        inj_stackView.push(page)
        inj_stackView.push(Qt.createQmlObject("import QtQuick; Item {}", testCase))
        inj_stackView.pop()
        inj_stackView.pop()
        compare(inj_generalInfoList.calls, [true, false, true, false])
    }

    function test_theTrackingPageListsTheChoicesAndMarksTheMountsOwn() {
        inj_trackingUI.pointAndTrackTarget = "M 31"
        var page = createTemporaryObject(trackingComponent, testCase, { visible: false })
        inj_stackView.push(page)
        var solar = findChild(page, "tracking" + TrackingStatus.Solar)
        verify(!solar.visible, "no Sun permission")
        inj_catalogSettings.enableObserveSun = true
        verify(solar.visible)

        var pt = findChild(page, "tracking" + TrackingStatus.PointAndTrack)
        compare(pt.text, "Point and Track - M 31")
        verify(!pt.enabled)

        var lunar = findChild(page, "tracking" + TrackingStatus.Lunar)
        mouseClick(lunar)
        compare(inj_trackingUI.chosen, [TrackingStatus.Lunar])
        verify(findChild(findChild(page, "tracking" + TrackingStatus.Sidereal), "checkMark").visible)
        verify(!findChild(lunar, "checkMark").visible)

        inj_mountConnection.mount = null
        verify(!findChild(page, "trackingChoices").enabled)
        verify(!findChild(findChild(page, "tracking" + TrackingStatus.Sidereal), "checkMark").visible)

        // In another language the same rows read it: rows made anew would be
        // destroyed under the layout, which lays them out if resized first.
        inj_languageManager.language = "de"
        verify(findChild(page, "tracking" + TrackingStatus.Lunar) === lunar, "the row was made anew")
        compare(pt.text, "Anfahren und nachführen - M 31")
    }

    // Right and left walk the visible choices and the switch, wrapping;
    // OK chooses a row or toggles the switch.
    function test_theTrackingPagesFocusWalksOverTheChoicesAndTheSwitch() {
        var page = createTemporaryObject(trackingComponent, testCase, { visible: false })
        inj_stackView.push(page)
        var press = function (event) { page.handleControllerAction(event, 0, HandleController.DOWN, 0) }
        press(HandleControllerListener.UI_RIGHT)
        press(HandleControllerListener.UI_RIGHT)
        press(HandleControllerListener.UI_RIGHT)
        compare(page.focusedControl, findChild(page, "tracking" + TrackingStatus.Lunar))
        press(HandleControllerListener.UI_OK)
        compare(inj_trackingUI.chosen, [TrackingStatus.Lunar])
        press(HandleControllerListener.UI_RIGHT)
        compare(page.focusedControl, findChild(page, "tracking" + TrackingStatus.PointAndTrack),
                "the Solar row is hidden without the Sun permission")
        press(HandleControllerListener.UI_OK)
        compare(inj_trackingUI.chosen, [TrackingStatus.Lunar], "the target row only names the target")
        press(HandleControllerListener.UI_RIGHT)
        compare(page.focusedControl, findChild(page, "ppecPlayback"))
        press(HandleControllerListener.UI_OK)
        compare(fakeMount.playbackCalls, [true])
        press(HandleControllerListener.UI_RIGHT)
        compare(page.focusedControl, findChild(page, "tracking" + TrackingStatus.Idle), "the focus wraps")
    }

    function test_thePlaybackSwitchWaitsForTheMount() {
        var page = createTemporaryObject(trackingComponent, testCase, { visible: false })
        inj_stackView.push(page)
        var playback = findChild(page, "ppecPlayback")
        verify(playback.enabled)
        mouseClick(playback)
        compare(fakeMount.playbackCalls, [true])
        verify(!playback.enabled, "waiting for the mount")
        fakeMount.lastPpecPlayback = true  // the mount answers
        verify(playback.enabled)
        verify(playback.checked)
        var note = findChild(page, "playbackNote")
        verify(note.visible)
        compare(note.text, "Playback requires up to 8 minutes to become stable")
    }

    function test_theStatusIconShowsWhatTheMountReallyTracks_data() {
        return [
            { tag: "idle mount", real: false, status: TrackingStatus.Sidereal, image: "idle" },
            { tag: "sidereal", real: true, status: TrackingStatus.Sidereal, image: "sidereal" },
            { tag: "lunar", real: true, status: TrackingStatus.Lunar, image: "lunar" },
            { tag: "solar", real: true, status: TrackingStatus.Solar, image: "solar" },
            { tag: "target", real: true, status: TrackingStatus.PointAndTrack, image: "pointAndTrack" },
            { tag: "off", real: true, status: TrackingStatus.Idle, image: "idle" },
        ]
    }

    function test_theStatusIconShowsWhatTheMountReallyTracks(data) {
        fakeMount.realTracking = data.real
        inj_trackingUI.trackingStatus = data.status
        var icon = createTemporaryObject(statusIconComponent, testCase)
        var image = findChild(icon, "statusImage")
        compare(String(image.source), "qrc:/image/Tracking_icon/" + data.image + ".png")
        tryCompare(image, "status", Image.Ready)
        verify(image.visible)
        inj_converserTimeoutForwarder.timedout = true
        verify(!image.visible)
        verify(findChild(icon, "timeoutIndicator").visible)
        inj_converserTimeoutForwarder.timedout = false
    }

    // The mount stops answering and answers again within one frame: the
    // icon's wheel leaves the window drawing no more than before.
    function test_theStatusIconsWheelLeavesTheWindowIdleOnceTheMountAnswers() {
        var icon = createTemporaryObject(statusIconComponent, testCase)
        var image = findChild(icon, "statusImage")
        tryCompare(image, "status", Image.Ready)
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            inj_converserTimeoutForwarder.timedout = true
            verify(findChild(icon, "timeoutIndicator").running)
            inj_converserTimeoutForwarder.timedout = false
        }, "a time-out ended at once")
        verify(image.visible)
    }
}
