import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "qrc:/Script/AppUI.js" as AppUI

// The main header: its buttons, the hidden way to the developer settings,
// the session it starts, and the game controller's header keys.
TestCase {
    id: testCase
    name: "MainHeader"
    width: 428
    height: 600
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

    // The connection as the header and the pages it opens read it: a
    // mount in one mode, or none.
    QtObject {
        id: inj_mountConnection
        property var mount: null
        readonly property bool connected: mount !== null
        property bool hasWifi: false
    }

    // The session as the header and its connect dialog see it; the test
    // sends its signals.
    QtObject {
        id: inj_iConnectable
        property int sessions: 0
        property bool disconnecting: false
        signal sessionStarted()
        signal sessionDone()
        function startSession() { ++sessions }
        function cancelSession() {}
    }

    QtObject {
        id: inj_connectSettings
        property bool connectAtLaunch: false
    }

    QtObject {
        id: inj_catalogSettings
        property bool enableVmagFilter: false
        property bool enableAltRangeViewFilter: false
    }

    // Records the answers of the mount-mode pop-up.
    QtObject {
        id: inj_mountModePopupStub
        signal shouldShow()
        property var answers: []
        function setResult(mode) { answers.push(mode); answers = answers }
    }

    Item {
        id: inj_generalInfoPage
        visible: false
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
    }

    // A button of the page beneath the header's pop-ups.
    property int clicksBeneath: 0
    Button {
        id: buttonBeneath
        x: 10
        y: 480
        width: 200
        height: 60
        onClicked: ++testCase.clicksBeneath
    }

    Component {
        id: headerComponent
        UI_MainHeader { width: testCase.width }
    }

    function controller(header, event) {
        header.handleControllerAction(event, 0, HandleController.DOWN, 0)
    }

    // A page the header opens that reads something the stand-ins lack
    // warns, and would be tested on a value it never gets.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_mountConnection.mount = null
        inj_iConnectable.sessions = 0
        inj_iConnectable.disconnecting = false
        inj_connectSettings.connectAtLaunch = false
        inj_mountModePopupStub.answers = []
        while (inj_mainUIUtil.showCatalogMenu.list.length > 0)
            inj_mainUIUtil.showCatalogMenu.pop()
    }

    function test_hiddenTestButtonOpensTheDeveloperSettings() {
        var header = createTemporaryObject(headerComponent, testCase)
        var button = findChild(header, "testButton")
        verify(button.visible)
        compare(button.text, "")
        for (var i = 0; i < header.testClicksNeeded; ++i) {
            mouseClick(button)
            compare(inj_stackView.depth, 1, "not yet")
        }
        compare(button.text, "Test")
        mouseClick(button)
        compare(inj_stackView.depth, 2)
        verify(inj_stackView.currentItem === header.developerPage)
        verify(!button.visible, "home page only")
        verify(findChild(header, "backButton").visible)

        // Left and opened again: the same page, made once.
        var page = header.developerPage
        inj_stackView.pop()
        mouseClick(button)
        verify(inj_stackView.currentItem === page)
    }

    function test_sessionButtonShowsTheMountMode_data() {
        return [
            { tag: "not connected", mount: null, text: "Connect" },
            { tag: "alt-az", mount: { mountMode: MountMode.AZ }, text: "Alt-Az Mode" },
            { tag: "equatorial", mount: { mountMode: MountMode.EQ }, text: "Equatorial Mode" },
            { tag: "other", mount: { mountMode: 5 }, text: "?" },
        ]
    }

    function test_sessionButtonShowsTheMountMode(data) {
        var header = createTemporaryObject(headerComponent, testCase)
        inj_mountConnection.mount = data.mount
        var session = findChild(header, "sessionButton")
        compare(session.text, data.text)
        mouseClick(session)
        compare(inj_iConnectable.sessions, 1)
    }

    // A Disconnect from the connect dialog: while the session lets the
    // mount go, the header says so rather than "Connect" (a click there
    // would only close the dialog that covers it). Once the session has
    // ended the header reads "Connect", and a click at that moment opens a
    // session: the dialog, going, takes no click.
    function test_connectAfterADisconnectIsTakenAtOnce() {
        var header = createTemporaryObject(headerComponent, testCase)
        var session = findChild(header, "sessionButton")
        inj_mountConnection.mount = { mountMode: MountMode.EQ }
        inj_iConnectable.sessionStarted()
        tryVerify(function () { return header.popupConnectOpened })
        inj_iConnectable.disconnecting = true
        inj_mountConnection.mount = null
        compare(session.text, "Disconnecting")
        inj_iConnectable.disconnecting = false
        inj_iConnectable.sessionDone()
        compare(session.text, "Connect")
        mouseClick(session)
        compare(inj_iConnectable.sessions, 1, "the click was lost")
        verify(!header.popupConnectOpened)
    }

    function test_connectAtLaunch_data() {
        return [
            { tag: "on", connectAtLaunch: true, sessions: 1 },
            { tag: "off", connectAtLaunch: false, sessions: 0 },
        ]
    }

    function test_connectAtLaunch(data) {
        inj_connectSettings.connectAtLaunch = data.connectAtLaunch
        createTemporaryObject(headerComponent, testCase)
        compare(inj_iConnectable.sessions, 0, "not at once")
        wait(300)
        compare(inj_iConnectable.sessions, data.sessions, "once, shortly after the header exists")
    }

    function test_catalogueButtonTakesTheInformationButtonsPlace() {
        var header = createTemporaryObject(headerComponent, testCase)
        var info = findChild(header, "infoButton")
        var catalog = findChild(header, "catalogButton")
        verify(info.visible)
        verify(!catalog.visible)
        inj_mainUIUtil.showCatalogMenu.push(1)
        verify(!info.visible)
        verify(catalog.visible)
        verify(!findChild(header, "funnel").filled)
        inj_catalogSettings.enableAltRangeViewFilter = true
        verify(findChild(header, "funnel").filled)
        inj_catalogSettings.enableAltRangeViewFilter = false
    }

    function test_controllerKeys() {
        var header = createTemporaryObject(headerComponent, testCase)
        controller(header, HandleControllerListener.MOUNT_CONNECT)
        compare(inj_iConnectable.sessions, 1)

        controller(header, HandleControllerListener.UI_INFORMATION)
        verify(inj_stackView.currentItem === inj_generalInfoPage)

        // Cancel goes back, unless the page forbids it.
        header.disableCloseAction = true
        controller(header, HandleControllerListener.UI_CANCEL)
        compare(inj_stackView.depth, 2)
        header.disableCloseAction = false
        controller(header, HandleControllerListener.UI_CANCEL)
        compare(inj_stackView.depth, 1)
        controller(header, HandleControllerListener.UI_CANCEL)
        compare(inj_stackView.depth, 1, "no back button at home")
    }

    // From the moment the mount-mode question shows (still fading in, or
    // fully open), the first click or tap beneath it only dismisses it with
    // an empty answer, and the first one on a choice answers it.
    function test_firstClickAfterTheMountModePopupShows_data() {
        var out = []
        for (var delay of [0, 30, 400]) {
            out.push({ tag: "click beneath after " + delay + " ms", delay: delay, target: "beneath", answer: undefined })
            out.push({ tag: "tap beneath after " + delay + " ms", delay: delay, target: "beneath", answer: undefined,
                       touch: true })
            out.push({ tag: "click Equatorial after " + delay + " ms", delay: delay, target: "eqButton",
                       answer: MountMode.EQ })
        }
        return out
    }

    function test_firstClickAfterTheMountModePopupShows(data) {
        clicksBeneath = 0
        var header = createTemporaryObject(headerComponent, testCase)
        inj_mountModePopupStub.shouldShow()
        if (data.delay > 0)
            wait(data.delay)
        var target = data.target === "beneath" ? buttonBeneath : findChild(header, data.target)
        if (data.touch) {
            var touch = touchEvent(testCase)
            touch.press(0, target, 20, 20).commit()
            touch.release(0, target, 20, 20).commit()
        } else {
            mouseClick(target)
        }
        tryCompare(inj_mountModePopupStub.answers, "length", 1)
        compare(inj_mountModePopupStub.answers[0], data.answer)
        tryVerify(function () { return !header.popupMountmodeOpened })
        compare(clicksBeneath, 0, "the page beneath got the click")
    }

    // While the mount-mode pop-up is open the controller's Cancel closes
    // it (an empty answer) and every other header key waits.
    function test_controllerWithTheMountModePopupOpen() {
        var header = createTemporaryObject(headerComponent, testCase)
        inj_mountModePopupStub.shouldShow()
        tryVerify(function () { return header.popupMountmodeOpened })
        controller(header, HandleControllerListener.MOUNT_CONNECT)
        compare(inj_iConnectable.sessions, 0)
        controller(header, HandleControllerListener.UI_CANCEL)
        tryCompare(inj_mountModePopupStub.answers, "length", 1)
        verify(!header.popupMountmodeOpened)
        compare(inj_mountModePopupStub.answers[0], undefined)
    }
}
