import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The pop-ups through which the object graph asks the user: the mount
// mode, the hibernate data (over the real question object, asked from
// threads as the mount asks it) and the blocking notice.
TestCase {
    id: testCase
    name: "Popups"
    width: 428
    height: 600
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        function setUI_toItem(item) {}
    }

    QtObject {
        id: inj_mountModePopupStub
        signal shouldShow()
        property var answers: []
        function setResult(mode) { answers.push(mode); answers = answers }
    }

    QtObject {
        id: inj_uiBlockingMessage
        property bool showing: false
        property string messageContext: ""
        property string messageText: ""
        function closeMessage() { messageContext = ""; messageText = "" }
    }

    Component {
        id: mountModeComponent
        PopupMountMode {}
    }

    Component {
        id: parkComponent
        PopupLoadParkData {}
    }

    Component {
        id: blockingComponent
        UiBlockingMessage {}
    }

    function cleanup() {
        inj_mountModePopupStub.answers = []
        inj_uiBlockingMessage.showing = false
        inj_uiBlockingMessage.closeMessage()
        inj_languageManager.language = "en"
    }

    function openMountMode() {
        var popup = createTemporaryObject(mountModeComponent, testCase)
        inj_mountModePopupStub.shouldShow()
        tryVerify(function () { return popup.opened })
        return popup
    }

    function test_mountModeAnswers_data() {
        return [
            { tag: "alt-az", button: "azButton", answer: MountMode.AZ },
            { tag: "equatorial", button: "eqButton", answer: MountMode.EQ },
            { tag: "dismissed", button: "", answer: undefined },
        ]
    }

    function test_mountModeAnswers(data) {
        var popup = openMountMode()
        if (data.button)
            mouseClick(findChild(popup, data.button))
        else
            mouseClick(testCase, 2, 2)  // outside the dialog
        tryVerify(function () { return !popup.visible })
        // One answer, also when the dialog's closing follows the choice.
        wait(50)
        compare(inj_mountModePopupStub.answers.length, 1)
        compare(inj_mountModePopupStub.answers[0], data.answer)
    }

    function test_mountModeByController() {
        var popup = openMountMode()
        var step = function (event) { popup.handleControllerAction(event, 0, HandleController.DOWN, 0) }
        step(HandleControllerListener.UI_RIGHT)
        compare(popup.focusIndex, 0)
        step(HandleControllerListener.UI_DOWN)
        compare(popup.focusIndex, 1)
        step(HandleControllerListener.UI_RIGHT)
        compare(popup.focusIndex, 0, "wraps forward")
        step(HandleControllerListener.UI_UP)
        compare(popup.focusIndex, 1, "wraps back")
        popup.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.UP, 0)
        compare(inj_mountModePopupStub.answers.length, 0, "key-up does nothing")
        step(HandleControllerListener.UI_OK)
        tryCompare(inj_mountModePopupStub.answers, "length", 1)
        compare(inj_mountModePopupStub.answers[0], MountMode.EQ)
    }

    function test_eachParkQuestionGetsItsOwnAnswer() {
        var popup = createTemporaryObject(parkComponent, testCase)
        parkAsker.ask()
        tryVerify(function () { return popup.opened })
        mouseClick(findChild(popup, "loadButton"))
        tryCompare(parkAsker.answers, "length", 1)
        compare(parkAsker.answers[0], ParkDataLoadOption.Load)
        tryVerify(function () { return !popup.visible })

        parkAsker.ask()
        tryVerify(function () { return popup.opened })
        wait(50)
        compare(parkAsker.answers.length, 1, "the second question waits for its own answer")
        mouseClick(findChild(popup, "discardButton"))
        tryCompare(parkAsker.answers, "length", 2)
        compare(parkAsker.answers[1], ParkDataLoadOption.Discard)

        // Dismissed: Cancel, which keeps the saved data.
        tryVerify(function () { return !popup.visible })
        parkAsker.ask()
        tryVerify(function () { return popup.opened })
        mouseClick(testCase, 2, 2)
        tryCompare(parkAsker.answers, "length", 3)
        compare(parkAsker.answers[2], ParkDataLoadOption.Cancel)
    }

    // The mount gives its question up (its connect was cancelled): the
    // question closes by itself, its asker gets Cancel, and its closing
    // answers nothing, so the next question waits for its own answer.
    function test_withdrawnParkQuestionClosesAndAnswersNothing() {
        var popup = createTemporaryObject(parkComponent, testCase)
        var before = parkAsker.answers.length
        parkAsker.askWithdrawable()
        tryVerify(function () { return popup.opened })
        parkAsker.withdraw()
        tryVerify(function () { return !popup.visible })
        tryCompare(parkAsker.answers, "length", before + 1)
        compare(parkAsker.answers[before], ParkDataLoadOption.Cancel)

        parkAsker.ask()
        tryVerify(function () { return popup.opened })
        wait(50)
        compare(parkAsker.answers.length, before + 1, "the next question waits for its own answer")
        mouseClick(findChild(popup, "loadButton"))
        tryCompare(parkAsker.answers, "length", before + 2)
        compare(parkAsker.answers[before + 1], ParkDataLoadOption.Load)
    }

    // The window closes while the question is open: the mount is not left
    // waiting.
    function test_parkQuestionEndsWithItsPopup() {
        var popup = parkComponent.createObject(testCase)
        var before = parkAsker.answers.length
        parkAsker.ask()
        tryVerify(function () { return popup.opened })
        popup.destroy()
        tryCompare(parkAsker.answers, "length", before + 1)
        compare(parkAsker.answers[before], ParkDataLoadOption.Cancel)
    }

    function test_blockingNoticeFollowsTheObject() {
        var notice = createTemporaryObject(blockingComponent, testCase)
        verify(!notice.visible)
        inj_uiBlockingMessage.showing = true
        tryVerify(function () { return notice.opened })
        compare(findChild(notice.contentItem, "pleaseWait").text, "Please wait")
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 2, 2)
        verify(notice.visible, "the user cannot close it")
        inj_uiBlockingMessage.showing = false
        tryVerify(function () { return !notice.visible })
    }

    // A kept message stays up, in the language of the moment, until the
    // user closes it; "Please wait" goes over it while it shows.
    function test_keptMessageStaysUntilClosed() {
        var notice = createTemporaryObject(blockingComponent, testCase)
        inj_uiBlockingMessage.messageContext = "mount"
        inj_uiBlockingMessage.messageText = "The mount does not answer"
        tryVerify(function () { return notice.opened })
        var text = findChild(notice.contentItem, "keptMessage")
        compare(text.text, "The mount does not answer")
        verify(text.visible)
        inj_languageManager.language = "de"
        compare(text.text, "Die Montierung antwortet nicht", "it follows a switch of language")
        var close = findChild(notice.contentItem, "closeMessage")
        compare(close.text, "Schließen")

        inj_uiBlockingMessage.showing = true
        verify(findChild(notice.contentItem, "pleaseWait").visible)
        verify(!text.visible)
        inj_uiBlockingMessage.showing = false
        verify(notice.visible, "the kept message is still there")
        verify(text.visible)

        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 2, 2)
        verify(notice.visible, "only its button closes it")
        mouseClick(close)
        compare(inj_uiBlockingMessage.messageText, "")
        tryVerify(function () { return !notice.visible })
    }
}
