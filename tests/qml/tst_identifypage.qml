import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The Identify page over a fake "inj_identifyList" that counts refreshes:
// when the page asks for a new identification, what it shows, what a row
// opens, and how a failed mount read is reported.
TestCase {
    id: testCase
    name: "IdentifyPage"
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
    }

    QtObject {
        id: inj_handleControllerListener
        signal eventChanged(int event, int key, int keyAction, real value)
    }

    QtObject {
        id: inj_toaster
        property var shown: []
        function show(text) { shown.push(text); shown = shown }
    }

    QtObject {
        id: inj_objectInfoPage
        property var opened: []
        function go(ao) { opened.push(ao); opened = opened }
    }

    QtObject { id: fakeMount }

    // A page pushed over the Identify page.
    Component {
        id: coverPage
        Item {}
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: false
        property var mount: null
    }

    // Like the real one, a changed source starts a new identification.
    QtObject {
        id: inj_identifyList
        property bool useDeviceOri: false
        property string azAlt: ""
        property string raDec: ""
        property var list: []
        property int refreshes: 0
        signal readError()
        onUseDeviceOriChanged: refresh()
        function refresh() { refreshes += 1 }
        function getAstroObj(i) { return { name: list[i].a, row: i } }
    }

    readonly property var rows: [
        { a: "Vega", b: "0.4\u00B0", c: "Star", d: "Magnitude 0.0", isEnableListItem: true },
        { a: "M57", b: "6.1\u00B0", c: "DSO", d: "Magnitude 8.8", isEnableListItem: true },
        { a: "Deneb", b: "19.9\u00B0", c: "Star", d: "Magnitude 1.3", isEnableListItem: true }
    ]

    function init() {
        inj_identifyList.useDeviceOri = false
        inj_identifyList.list = []
        inj_identifyList.azAlt = ""
        inj_identifyList.raDec = ""
        inj_identifyList.refreshes = 0
        inj_mountConnection.mount = null
        inj_mountConnection.connected = false
        inj_toaster.shown = []
        inj_objectInfoPage.opened = []
    }

    function cleanup() {
        while (inj_stackView.depth > 1)
            inj_stackView.pop()
    }

    function openPage() {
        var page = inj_stackView.push("qrc:/Page/IdentifyPage.qml")
        verify(page)
        waitForRendering(page)
        return page
    }

    function connectMount() {
        inj_mountConnection.mount = fakeMount
        inj_mountConnection.connected = true
    }

    function press(event) {
        inj_handleControllerListener.eventChanged(event, 0, HandleController.DOWN, 0)
        inj_handleControllerListener.eventChanged(event, 0, HandleController.UP, 0)
    }

    // The page identifies when it is the shown page and a mount is there:
    // on opening with a mount, when a mount turns up while it is shown,
    // and when it comes back from a page pushed over it.
    function test_refreshWhenActiveWithMount() {
        var page = openPage()
        compare(inj_identifyList.refreshes, 0, "no mount: nothing to identify")

        connectMount()
        compare(inj_identifyList.refreshes, 1, "a mount turns up while the page is shown")

        inj_stackView.push(coverPage)
        inj_stackView.pop()
        waitForRendering(page)
        compare(inj_identifyList.refreshes, 2, "back on top of the stack, not on leaving it")

        cleanup()
        var before = inj_identifyList.refreshes
        connectMount()
        openPage()
        compare(inj_identifyList.refreshes, before + 1, "opened with a mount present")
    }

    // Each tab sets the source, and the new source starts an identification;
    // a page opened again shows the source last chosen.
    function test_tabsChooseSource() {
        var page = openPage()
        var tabBar = findChild(page, "tabBar")
        compare(tabBar.currentIndex, 0)
        compare(tabBar.itemAt(0).text, "Telescope Orientation")
        compare(tabBar.itemAt(1).text, "Device Orientation")

        mouseClick(tabBar.itemAt(1))
        verify(inj_identifyList.useDeviceOri)
        compare(inj_identifyList.refreshes, 1)

        mouseClick(tabBar.itemAt(0))
        verify(!inj_identifyList.useDeviceOri)
        compare(inj_identifyList.refreshes, 2)

        mouseClick(tabBar.itemAt(1))
        cleanup()
        page = openPage()
        compare(findChild(page, "tabBar").currentIndex, 1)
        verify(inj_identifyList.useDeviceOri)
    }

    // The refresh button and the controller's coarse-align key both ask for
    // a new identification; the tab key moves to the other source.
    function test_refreshButtonAndController() {
        var page = openPage()
        mouseClick(findChild(page, "refreshButton"))
        compare(inj_identifyList.refreshes, 1)

        press(HandleControllerListener.MOUNT_COARSE_ALIGN)
        compare(inj_identifyList.refreshes, 2, "once per press, not on release")

        press(HandleControllerListener.UI_TAB)
        verify(inj_identifyList.useDeviceOri)
        press(HandleControllerListener.UI_TAB)
        verify(!inj_identifyList.useDeviceOri, "the tab key wraps")

        // A page covered by another does not take the keys.
        inj_stackView.push(coverPage)
        var before = inj_identifyList.refreshes
        press(HandleControllerListener.MOUNT_COARSE_ALIGN)
        compare(inj_identifyList.refreshes, before)
    }

    // The pointing and the nearby objects are shown as the view has them;
    // a row, clicked or picked with the controller, opens that row's object.
    function test_showsPointingAndOpensRow() {
        var page = openPage()
        inj_identifyList.azAlt = "Az 51\u00B0 Alt 78\u00B0"
        inj_identifyList.raDec = "18h37m +38\u00B047'"
        inj_identifyList.list = rows
        compare(findChild(page, "azAltText").text, "Az 51\u00B0 Alt 78\u00B0")
        compare(findChild(page, "raDecText").text, "18h37m +38\u00B047'")

        var list = findChild(page, "listView")
        compare(list.count, 3)
        compare(list.currentIndex, -1, "no row looks picked")
        waitForRendering(list)
        var second = list.itemAtIndex(1)
        compare(findChild(second, "textA").text, "M57")
        mouseClick(second)
        compare(inj_objectInfoPage.opened.length, 1)
        compare(inj_objectInfoPage.opened[0].name, "M57")

        inj_identifyList.list = rows.slice().reverse()
        compare(list.currentIndex, -1, "nor after a new identification")
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_OK)
        compare(inj_objectInfoPage.opened.length, 2)
        compare(inj_objectInfoPage.opened[1].name, "Deneb")
    }

    // A failed mount read is said in a toast, and only while the page
    // exists.
    function test_readErrorToast() {
        openPage()
        inj_identifyList.readError()
        compare(inj_toaster.shown, ["Cannot read mount position"])

        cleanup()
        wait(0)
        inj_identifyList.readError()
        compare(inj_toaster.shown.length, 1, "a closed page reports nothing")
    }
}
