import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount

// The sharing page over the real sharing object, whose requests go to a
// network the test scripts ("pmSharingTestNetwork"), without a mount: the
// page lists what other copies answer and loads the model the user
// confirms; while this copy shares its own model it shows that model.
TestCase {
    id: testCase
    name: "PMSharingPage"
    width: 480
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
    }

    SignalSpy {
        id: toasts
        target: pmSharingToasts
        signalName: "shouldToast"
    }

    property var page: null

    function open() {
        page = inj_stackView.push("qrc:/Page/PMSharingPage.qml")
        verify(page)
        waitForRendering(page)
    }

    function cleanup() {
        inj_stackView.pop(null)
        page = null
        inj_pmSharing.serving = false
        // A client thread ends after its current pass: on a busy machine
        // that takes longer than the default five seconds.
        tryVerify(function () { return pmSharingTestNetwork.running() === 0 }, 20000)
        compare(inj_mainUIUtil.showHeader.value, true)
        compare(inj_mainUIUtil.showFooter.value, true)
    }

    function child(name) {
        var item = findChild(page, name)
        verify(item, name)
        return item
    }

    function rows() {
        return child("modelList").count
    }

    function test_listsModelsOfOtherCopiesAndLoadsTheChosenOne() {
        open()
        compare(child("remotePort").text, "11881")
        verify(child("modelList").visible)
        verify(!child("myAlignmentRow").visible)
        tryVerify(function () { return pmSharingTestNetwork.running() === 1 && pmSharingTestNetwork.passes() > 0 })
        compare(rows(), 0)

        pmSharingTestNetwork.reply("192.0.2.7", pmSharingTestNetwork.modelReply(1710936000000))
        pmSharingTestNetwork.reply("192.0.2.7", "Ok,ServerDeviceNameGet,observatory")
        tryVerify(function () { return rows() === 1 && inj_pmSharing.list[0].b === "192.0.2.7 observatory" })
        compare(inj_pmSharing.list[0].a, "AZ")
        compare(inj_pmSharing.list[0].c, "3.16.21")

        // Load asks first; the model in force (two stars) stays until OK.
        var list = child("modelList")
        var load = findChild(list.itemAtIndex(0), "loadButton")
        verify(load)
        mouseClick(load)
        var dialog = child("loadDialog")
        tryVerify(function () { return dialog.opened })
        dialog.reject()
        tryVerify(function () { return !dialog.visible })
        compare(inj_alignmentDataContainer.alignedStarCount, 2)
        compare(toasts.count, 0)

        mouseClick(load)
        tryVerify(function () { return dialog.opened })
        dialog.accept()
        tryCompare(toasts, "count", 1)
        compare(toasts.signalArguments[0][0], "Pointing model loaded")
        compare(inj_alignmentDataContainer.alignedStarCount, 1)
    }

    function test_sharingShowsTheOwnModelAndAsksNobody() {
        open()
        tryVerify(function () { return pmSharingTestNetwork.running() === 1 })
        mouseClick(child("shareSwitch"), 4, child("shareSwitch").height / 2)
        verify(inj_pmSharing.serving)
        // A client thread ends after its current pass: on a busy machine
        // that takes longer than the default five seconds.
        tryVerify(function () { return pmSharingTestNetwork.running() === 0 }, 20000)
        verify(child("myAlignmentRow").visible)
        verify(!child("modelList").visible)
        verify(!child("remotePort").visible)
        compare(child("alignedStars").visible, inj_alignmentDataContainer.alignedStarCount > 0)
        compare(child("defaultAlignment").visible, inj_alignmentDataContainer.alignedStarCount === 0)

        // Off again while the page shows: the asking resumes. (Clicked
        // elsewhere on the switch, so that it is no double click.)
        var sw = child("shareSwitch")
        mouseClick(sw, sw.width - 4, sw.height / 2)
        verify(!inj_pmSharing.serving)
        tryVerify(function () { return pmSharingTestNetwork.running() === 1 })
    }

    function test_leavingThePageEndsTheAsking() {
        open()
        tryVerify(function () { return pmSharingTestNetwork.running() === 1 })
        inj_stackView.pop()
        // A client thread ends after its current pass: on a busy machine
        // that takes longer than the default five seconds.
        tryVerify(function () { return pmSharingTestNetwork.running() === 0 }, 20000)
    }

    function test_remotePortIsWrittenWhenEditingEnds() {
        open()
        var port = child("remotePort")
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_Delete)
        var digits = "12345"
        for (var i = 0; i < digits.length; ++i)
            keyClick(digits[i])
        keyClick(Qt.Key_Return)
        compare(inj_pmSharing.remotePort, 12345)
        inj_pmSharing.setRemotePort(11881)
        compare(port.text, "11881")
    }

    function test_gameControllerTogglesSharing() {
        open()
        // OK does nothing until a direction has put the focus on the switch.
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.DOWN, 0)
        verify(!inj_pmSharing.serving)
        page.handleControllerAction(HandleControllerListener.UI_DOWN, 0, HandleController.DOWN, 0)
        verify(child("shareSwitch").hasBorderColor)
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.UP, 0)
        verify(!inj_pmSharing.serving)
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.DOWN, 0)
        verify(inj_pmSharing.serving)
    }

    // Sharing turned off and on again within one frame: the asking, and the
    // wheel that shows it, end as they start, and the window draws no more
    // than before.
    function test_askingEndedAsItStartsLeavesTheWindowIdle() {
        inj_pmSharing.serving = true
        open()
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            inj_pmSharing.serving = false
            inj_pmSharing.serving = true
        }, "asking ended at once")
        verify(child("myAlignmentRow").visible)
    }
}
