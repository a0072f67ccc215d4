import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/CommonUI"

// The Go-To pop-up over a stand-in Go-To status: it follows the running
// Go-To, and only a Go-To that arrived, and was not cancelled, alerts.
TestCase {
    id: testCase
    name: "GoToPopup"
    width: 428
    height: 600
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    QtObject {
        id: inj_gotoStatus
        property bool done: true
        property string targetName: "Vega"
        property string targetPosition1: "18h36m"
        property string targetPosition2: "az 45"
        property string remainingAngle: "28.6"
        property bool answering: true
        signal goToEnded(bool arrived)
    }

    QtObject {
        id: fakeMount
        property int aborts: 0
        function abortSlewAsync() { ++aborts }
    }

    QtObject {
        id: inj_mountConnection
        property var mount: fakeMount
    }

    QtObject {
        id: inj_uiSetting
        property int alerts: 0
        function platformAlert() { ++alerts }
    }

    Component {
        id: popupComponent
        PopupGoTo {}
    }

    property var popup: null

    function init() {
        inj_gotoStatus.done = true
        inj_gotoStatus.answering = true
        inj_uiSetting.alerts = 0
        fakeMount.aborts = 0
        popup = createTemporaryObject(popupComponent, testCase)
    }

    // One Go-To from start to end.
    function runGoTo(arrived, cancel) {
        inj_gotoStatus.done = false
        tryVerify(function () { return popup.opened })
        if (cancel)
            mouseClick(findChild(popup.contentItem, "cancelButton"))
        inj_gotoStatus.done = true
        inj_gotoStatus.goToEnded(arrived)
        tryVerify(function () { return !popup.visible })
    }

    function test_showsTheRunningGoTo() {
        inj_gotoStatus.done = false
        tryVerify(function () { return popup.opened })
        compare(findChild(popup.contentItem, "targetName").text, "Vega")
        compare(findChild(popup.contentItem, "remainingAngle").text, "28.6")
        inj_gotoStatus.remainingAngle = "12.0"
        compare(findChild(popup.contentItem, "remainingAngle").text, "12.0")
    }

    function test_alertsOnlyForAnArrival() {
        runGoTo(true, false)
        compare(inj_uiSetting.alerts, 1)
        runGoTo(false, false)
        compare(inj_uiSetting.alerts, 1, "a failed Go-To is no arrival")
    }

    function test_cancelStopsTheMountAndSilencesOnlyThatGoTo() {
        // Cancelled just as it arrived: still no alert.
        runGoTo(true, true)
        compare(fakeMount.aborts, 1)
        compare(inj_uiSetting.alerts, 0)
        runGoTo(true, false)
        compare(inj_uiSetting.alerts, 1)
    }

    // While the mount does not answer the dialog says so in place of the
    // distance, which stands still; it shows the distance again once the
    // mount answers.
    function test_saysWhileTheMountDoesNotAnswer() {
        inj_gotoStatus.done = false
        tryVerify(function () { return popup.opened })
        var notice = findChild(popup.contentItem, "notAnswering")
        var distance = findChild(popup.contentItem, "remainingAngle")
        verify(!notice.visible)
        verify(distance.visible)
        inj_gotoStatus.answering = false
        verify(notice.visible)
        verify(!distance.visible)
        compare(notice.text, "The mount does not answer")
        verify(popup.opened, "the Go-To still runs")
        inj_gotoStatus.answering = true
        verify(!notice.visible)
        verify(distance.visible)
    }
}
