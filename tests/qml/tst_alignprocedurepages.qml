import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "qrc:/Script/AppUI.js" as AppUI

// The pages the alignment procedures drive (the three pick lists, the
// selection of the chosen stars, the instruction step) and the alignment
// menu, over stubs and objects that record what the pages hand them.
TestCase {
    id: testCase
    name: "AlignProcedurePages"
    width: 428
    height: 800
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        function setUI_toItem(item) {}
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
        id: inj_handleControllerListener
        signal eventChanged(int event, int key, int keyAction, real value)
    }

    QtObject {
        id: fakeMount
        property int mountMode: MountMode.EQ
    }

    QtObject {
        id: inj_mountConnection
        property var mount: fakeMount
        readonly property bool connected: !!mount
        signal mountChanged_q()
    }

    // Everything the pages call, in order, as "name(arguments)".
    property var calls: []
    function record(c) { calls.push(c); calls = calls }

    QtObject {
        id: inj_alignStarCalculator
        property var list0: []
        property var list1: []
        property var list2: []
        function setDisplayed(i, on) { testCase.record("displayed(" + i + "," + on + ")") }
        function setSearchText(i, t) { testCase.record("search(" + i + "," + t + ")") }
    }

    QtObject {
        id: inj_alignStarListUIStubs
        signal shouldShow(int index012, string title)
        signal retranslated(int index012, string title)
        signal shouldInclusivePop(int index012)
        function select(i, row) { testCase.record("select(" + i + "," + row + ")") }
    }

    QtObject {
        id: inj_alignSelectionUIStub
        signal shouldShow(string alignmentType, var list)
        signal retranslated(string alignmentType, var list)
        function start() { testCase.record("begin") }
    }

    QtObject {
        id: inj_instructionStepUIStub
        signal shouldShow(string instruction)
        signal retranslated(string instruction)
        function pressNext() { testCase.record("next") }
    }

    QtObject {
        id: inj_centeringUIStub
        property bool centerButtonReady: true
        signal shouldShow(string targetName, string coord)
        signal retranslated(string targetName, string coord)
        signal shouldInclusivePop()
        function center() { testCase.record("centre") }
        function onClose() {}
    }

    QtObject {
        id: inj_alignmentRoutine
        function start(type) { testCase.record("start(" + type + ")") }
    }

    QtObject {
        id: inj_alignmentDataContainer
        property int alignedStarCount: 0
        function reset() { testCase.record("reset") }
    }

    function row(a, enabled) {
        return { a: a, b: "Magnitude: 0.0", c: "az 10 alt 30", d: "Quality: 5", isEnableListItem: enabled }
    }

    property var listPages: []

    function initTestCase() {
        var component = Qt.createComponent("qrc:/Page/AlignStarAstroListPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        for (var i = 0; i < 3; ++i)
            listPages.push(component.createObject(testCase, { index012: i, visible: false }))
        selectionPage = Qt.createComponent("qrc:/Page/AlignSelectionPage.qml").createObject(testCase, { visible: false })
        instructionPage = Qt.createComponent("qrc:/Page/InstructionStepPage.qml").createObject(testCase,
                                                                                                { visible: false })
        centringPage = Qt.createComponent("qrc:/Page/CenteringPage.qml").createObject(testCase, { visible: false })
        verify(selectionPage && instructionPage && centringPage)
    }

    property var selectionPage: null
    property var instructionPage: null
    property var centringPage: null

    function init() {
        inj_mountConnection.mount = fakeMount
        fakeMount.mountMode = MountMode.EQ
        inj_alignmentDataContainer.alignedStarCount = 0
        inj_alignStarCalculator.list0 = [row("Vega", true), row("Deneb", true)]
        inj_alignStarCalculator.list1 = [row("Altair", true), row("Faded", false)]
        inj_alignStarCalculator.list2 = [row("Arcturus", true)]
        calls = []
    }

    function cleanup() {
        AppUI.stackView_popToDepth(inj_stackView, 1)
        inj_languageManager.language = "en"
    }

    function test_pickListsOpenPickAndClose() {
        inj_alignStarListUIStubs.shouldShow(0, "Choose 1st Star")
        compare(inj_stackView.currentItem, listPages[0])
        compare(findChild(listPages[0], "titleLine").text, "Choose 1st Star")
        verify(!inj_mainUIUtil.showFooter.value, "the direction pad is hidden over a list")
        compare(inj_mainUIUtil.showCatalogMenu.value, 1)

        inj_alignStarListUIStubs.shouldShow(1, "Vega.  Choose 2nd Star")
        compare(inj_stackView.currentItem, listPages[1])
        compare(findChild(listPages[1], "titleLine").text, "Vega.  Choose 2nd Star")
        var list = findChild(listPages[1], "listView")
        waitForRendering(list)
        mouseClick(list.itemAtIndex(1))  // a faded row picks nothing
        mouseClick(list.itemAtIndex(0))
        listPages[1].searchText = "alt"

        // A new pick in list 0 while list 1 is shown: list 1 is shown anew.
        inj_alignStarListUIStubs.shouldShow(0, "Choose 1st Star")
        compare(inj_stackView.currentItem, listPages[0])
        inj_alignStarListUIStubs.shouldShow(1, "Deneb.  Choose 2nd Star")
        compare(findChild(listPages[1], "searchField").text, "", "the search starts empty")
        inj_alignStarListUIStubs.shouldShow(2, "x")
        // Closing list 0 closes every list above it and restores the window.
        inj_alignStarListUIStubs.shouldInclusivePop(0)
        compare(inj_stackView.depth, 1)
        verify(inj_mainUIUtil.showFooter.value)
        compare(inj_mainUIUtil.showCatalogMenu.value, false)

        verify(calls.indexOf("select(1,0)") >= 0)
        verify(calls.indexOf("select(1,1)") < 0, "a faded row is not picked")
        verify(calls.indexOf("search(1,alt)") >= 0)
        // A list is displayed (rebuilt with the settings) only while shown.
        for (var i = 0; i < 3; ++i)
            compare(lastDisplayed(i), "displayed(" + i + ",false)")
    }

    // Polar alignment opens the centring page straight over the pick list:
    // the direction pad the user centres with shows, and goes again when
    // the centring page closes over the list.
    function test_centringOverAPickListShowsThePad() {
        inj_alignStarListUIStubs.shouldShow(0, "Choose Polar Align Star")
        verify(!inj_mainUIUtil.showFooter.value)
        inj_centeringUIStub.shouldShow("Vega", "az 10 alt 30")
        compare(inj_stackView.currentItem, centringPage)
        verify(inj_mainUIUtil.showFooter.value, "the pad shows while centring")
        compare(inj_mainUIUtil.showCatalogMenu.value, false)
        inj_centeringUIStub.shouldInclusivePop()
        compare(inj_stackView.currentItem, listPages[0])
        verify(!inj_mainUIUtil.showFooter.value, "hidden over the list again")
        compare(inj_mainUIUtil.showCatalogMenu.value, 1)
        inj_alignStarListUIStubs.shouldInclusivePop(0)
        verify(inj_mainUIUtil.showFooter.value)
        compare(inj_mainUIUtil.showCatalogMenu.value, false)
    }

    function lastDisplayed(i) {
        for (var k = calls.length - 1; k >= 0; --k) {
            if (calls[k].indexOf("displayed(" + i + ",") === 0)
                return calls[k]
        }
        return ""
    }

    function test_listPagesCloseWhenTheMountGoes() {
        inj_alignStarListUIStubs.shouldShow(0, "Choose 1st Star")
        inj_alignSelectionUIStub.shouldShow("1-Star Alignment", [row("Vega", true)])
        compare(inj_stackView.depth, 3)
        inj_mountConnection.mount = null
        inj_mountConnection.mountChanged_q()
        compare(inj_stackView.depth, 1)
    }

    function test_selectionShowsTheStarsAndBegins() {
        inj_alignSelectionUIStub.shouldShow("2-Star Alignment",
                                            [{ a: "Vega", b: "az 10 alt 30", c: "", d: "", isEnableListItem: true },
                                             { a: "Altair", b: "az 150 alt 40", c: "", d: "",
                                               isEnableListItem: true }])
        compare(inj_stackView.currentItem, selectionPage)
        compare(findChild(selectionPage, "alignmentType").text, "2-Star Alignment")
        var names = findAll(selectionPage, "starName"), places = findAll(selectionPage, "starPlace")
        compare(names.length, 2)
        compare(names[1].text, "Altair")
        compare(places[1].text, "az 150 alt 40")

        var begin = findChild(selectionPage, "beginButton")
        compare(begin.text, "Begin Alignment")
        mouseClick(begin)
        // The controller's align key presses it too; its OK only on focus.
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_ALIGN, 0, HandleController.DOWN, 0)
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_ALIGN, 0, HandleController.UP, 0)
        compare(calls, ["begin", "begin"])

        inj_mountConnection.mount = null
        verify(!begin.enabled)
        inj_handleControllerListener.eventChanged(HandleControllerListener.MOUNT_ALIGN, 0, HandleController.DOWN, 0)
        compare(calls, ["begin", "begin"])
    }

    // The procedure's pages take their texts made again in another
    // language where they are: none comes to the top over the page the user
    // chose the language on.
    function test_pagesTakeTheirTextsInANewLanguageWhereTheyAre() {
        inj_alignStarListUIStubs.shouldShow(0, "Choose 1st Star")
        inj_alignStarListUIStubs.shouldShow(1, "Vega.  Choose 2nd Star")
        inj_alignSelectionUIStub.shouldShow("2-Star Alignment", [row("Vega", true), row("Altair", true)])
        inj_centeringUIStub.shouldShow("Vega", "NE 23° +69°")
        inj_instructionStepUIStub.shouldShow("Adjust Latitude of mount to bring star to center of eyepiece")
        var settings = inj_stackView.push(Qt.createQmlObject("import QtQuick; Item {}", testCase))
        var depth = inj_stackView.depth

        inj_alignStarListUIStubs.retranslated(0, "1. Stern wählen")
        inj_alignStarListUIStubs.retranslated(1, "Vega.  2. Stern wählen")
        inj_alignSelectionUIStub.retranslated("2-Stern-Ausrichtung", [row("Wega", true), row("Atair", true)])
        inj_centeringUIStub.retranslated("Wega", "NO 23° +69°")
        inj_instructionStepUIStub.retranslated("Polhöhe der Montierung verstellen")

        compare(inj_stackView.depth, depth)
        compare(inj_stackView.currentItem, settings)
        compare(findChild(listPages[0], "titleLine").text, "1. Stern wählen")
        compare(findChild(listPages[1], "titleLine").text, "Vega.  2. Stern wählen")
        compare(findChild(selectionPage, "alignmentType").text, "2-Stern-Ausrichtung")
        compare(findAll(selectionPage, "starName").map(function (t) { return t.text }), ["Wega", "Atair"])
        compare(findChild(centringPage, "targetName").text, "Wega")
        compare(findChild(centringPage, "coordinate").text, "NO 23° +69°")
        compare(findChild(instructionPage, "instructionText").text, "Polhöhe der Montierung verstellen")
    }

    function test_instructionStep() {
        inj_instructionStepUIStub.shouldShow("Adjust Latitude of mount to bring star to center of eyepiece")
        compare(inj_stackView.currentItem, instructionPage)
        compare(findChild(instructionPage, "instructionText").text,
                "Adjust Latitude of mount to bring star to center of eyepiece")
        mouseClick(findChild(instructionPage, "nextButton"))
        // The second step replaces the text on the same page.
        inj_instructionStepUIStub.shouldShow("Adjust Azimuth of mount to bring star to center of eyepiece")
        compare(inj_stackView.depth, 2)
        compare(findChild(instructionPage, "instructionText").text,
                "Adjust Azimuth of mount to bring star to center of eyepiece")
        compare(calls, ["next"])
    }

    // Every item under `item` with that objectName, in tree order.
    function findAll(item, name) {
        var found = []
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].objectName === name)
                found.push(kids[i])
            found = found.concat(findAll(kids[i], name))
        }
        return found
    }

    function menuButton(menu, text) {
        var buttons = findAll(menu, "entryText")
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i].text === text)
                return buttons[i].parent
        }
        return null
    }

    function test_menuStartsEachKind_data() {
        return [
            { tag: "1-star", text: "1-Star Alignment", az: false, type: AlignmentType.Star1 },
            { tag: "brightest", text: "Brightest Star Alignment", az: false, type: AlignmentType.BrightestStar },
            { tag: "2-star", text: "2-Star Alignment", az: false, type: AlignmentType.Star2 },
            { tag: "north-level on alt-az", text: "North-Level Alignment", az: true, type: AlignmentType.NorthLevel },
            { tag: "3-star", text: "3-Star Alignment", az: false, type: AlignmentType.Star3 },
        ]
    }

    function test_menuStartsEachKind(data) {
        fakeMount.mountMode = data.az ? MountMode.AZ : MountMode.EQ
        var menu = inj_stackView.push("qrc:/Page/AlignmentMenu.qml")
        var button = menuButton(menu, data.text)
        verify(button, data.text)
        mouseClick(button)
        compare(calls, ["start(" + data.type + ")"])
    }

    // The entries follow the star count, the language and the connection on
    // the buttons the menu was made with. Buttons made anew would leave the
    // destroyed ones in the grid's list until its next polish, and a resize
    // of the window before it lays them out: the application crashes.
    function test_menuKeepsItsButtonsWhenItsEntriesChange() {
        var menu = inj_stackView.push("qrc:/Page/AlignmentMenu.qml")
        var buttons = findAll(menu, "entryText").map(function (t) { return t.parent })
        compare(buttons.length, 6)
        inj_alignmentDataContainer.alignedStarCount = 1
        inj_languageManager.language = "de"
        inj_mountConnection.mount = null
        var now = findAll(menu, "entryText").map(function (t) { return t.parent })
        compare(now.length, buttons.length)
        for (var i = 0; i < buttons.length; ++i)
            verify(now[i] === buttons[i], "button " + i + " was made anew")
        compare(buttons[0].text, "1-Stern-Ausrichtung")
        verify(!buttons[0].enabled, "no mount")
        verify(!buttons[5].enabled, "no reset without a mount")
    }

    // The reset question, never opened yet, follows a language switch
    // without a binding loop, and opened in the new language its text wraps
    // within the dialog on a narrow window.
    function test_resetQuestionFollowsTheLanguage() {
        failOnWarning(/Binding loop/)
        inj_alignmentDataContainer.alignedStarCount = 2
        var menu = inj_stackView.push("qrc:/Page/AlignmentMenu.qml")
        var dialog = findChild(menu, "resetDialog")
        for (var language of ["de", "ja", "ru", "en", "fr"])
            inj_languageManager.language = language
        mouseClick(menuButton(menu, "Réinitialiser l'alignement"))
        tryCompare(dialog, "opened", true)
        var question = findChild(dialog, "resetQuestion")
        verify(question.text !== "Are you sure you want to reset alignment?", "translated: " + question.text)
        verify(dialog.width <= testCase.width, "dialog " + dialog.width + " wide")
        verify(question.width <= dialog.availableWidth, "question " + question.width + " of " + dialog.availableWidth)
        verify(question.contentWidth <= question.width)
        dialog.reject()
        tryCompare(dialog, "visible", false)
    }

    function test_menuWithoutMountAndReset() {
        var menu = inj_stackView.push("qrc:/Page/AlignmentMenu.qml")
        compare(findAll(menu, "alignedStar").length, 0, "no stars without a model")
        verify(!menuButton(menu, "Reset Alignment").enabled)
        inj_alignmentDataContainer.alignedStarCount = 2
        compare(findAll(menu, "alignedStar").length, 2)
        verify(menuButton(menu, "Reset Alignment").enabled)

        mouseClick(menuButton(menu, "Reset Alignment"))
        var dialog = findChild(menu, "resetDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Mount")
        dialog.accept()
        compare(calls, ["reset"])

        inj_mountConnection.mount = null
        for (var text of ["1-Star Alignment", "Brightest Star Alignment", "2-Star Alignment", "3-Star Alignment",
                          "Reset Alignment"])
            verify(!menuButton(menu, text).enabled, text)
        inj_mountConnection.mountChanged_q()
        compare(inj_stackView.depth, 1, "the menu closes when the mount goes")
    }
}
