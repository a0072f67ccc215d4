import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount

// The catalogue pages over list views that record what the pages ask of
// them: which view is displayed (and so rebuilt), with which search text,
// and what the game controller does on the lists, menus and tabs.
TestCase {
    id: testCase
    name: "CataloguePages"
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
        id: inj_objectInfoPage
        property var opened: []
        function go(ao) { opened.push(ao); opened = opened }
    }

    // A list view that records every call as "name(argument)".
    component FakeCatalogList: QtObject {
        property string tag
        property var list: []
        property bool loadingList: false
        property var calls: []
        function record(c) { calls.push(c); calls = calls }
        function setDisplayed(on) { record("displayed(" + on + ")") }
        function setSearchText(t) { record("search(" + t + ")") }
        function getAstroObj(i) { return { from: tag, row: i } }
    }

    FakeCatalogList { id: inj_astroList_ss; tag: "ss" }
    FakeCatalogList { id: inj_astroList_star; tag: "star" }
    FakeCatalogList { id: inj_astroList_double; tag: "double" }
    FakeCatalogList { id: inj_astroList_comet; tag: "comet" }
    FakeCatalogList { id: inj_astroList_ss_bt; tag: "ss_bt" }
    FakeCatalogList { id: inj_astroList_dso_bt; tag: "dso_bt" }
    FakeCatalogList { id: inj_astroList_double_bt; tag: "double_bt" }

    readonly property var threeRows: [
        { a: "Vega", b: "0.0", c: "Az 10 Alt 50", d: "Lyr", isEnableListItem: true },
        { a: "Sirius", b: "-1.5", c: "Az 200 Alt -20", d: "CMa", isEnableListItem: false },
        { a: "Deneb", b: "1.3", c: "Az 40 Alt 60", d: "Cyg", isEnableListItem: true }
    ]

    Component {
        id: listPageComponent
        CatalogAstroListPage { visible: false }
    }

    function allLists() {
        return [inj_astroList_ss, inj_astroList_star, inj_astroList_double, inj_astroList_comet,
                inj_astroList_ss_bt, inj_astroList_dso_bt, inj_astroList_double_bt]
    }

    function init() {
        var lists = allLists()
        for (var i = 0; i < lists.length; ++i) {
            lists[i].calls = []
            lists[i].list = threeRows
            lists[i].loadingList = false
        }
        inj_objectInfoPage.opened = []
        inj_mainUIUtil.headerPopupOpened = false
    }

    function cleanup() {
        inj_stackView.pop(null)
    }

    function press(event) {
        inj_handleControllerListener.eventChanged(event, 0, HandleController.DOWN, 0)
    }

    function pushList(list, isComet) {
        var page = createTemporaryObject(listPageComponent, testCase, { catalogList: list, isComet: !!isComet })
        inj_stackView.push(page)
        return page
    }

    // Up and down stop at the first and the last row; OK picks the current
    // row, also a greyed one; key-up and hidden pages are ignored.
    function test_controllerMovesTheCurrentRow() {
        var page = pushList(inj_astroList_star)
        var list = page.listView
        compare(list.currentIndex, -1)
        press(HandleControllerListener.UI_DOWN)
        compare(list.currentIndex, 0)
        press(HandleControllerListener.UI_UP)
        compare(list.currentIndex, 0, "not above the first row")
        for (var i = 0; i < 5; ++i)
            press(HandleControllerListener.UI_DOWN)
        compare(list.currentIndex, 2, "not past the last row")
        press(HandleControllerListener.UI_UP)
        inj_handleControllerListener.eventChanged(HandleControllerListener.UI_OK, 0, HandleController.UP, 0)
        compare(inj_objectInfoPage.opened.length, 0, "key-up picks nothing")
        press(HandleControllerListener.UI_OK)
        compare(inj_objectInfoPage.opened.length, 1)
        compare(inj_objectInfoPage.opened[0].from, "star")
        compare(inj_objectInfoPage.opened[0].row, 1, "a greyed row can still be picked")
        compare(list.currentItem.opacity, 0.5)

        inj_mainUIUtil.headerPopupOpened = true
        press(HandleControllerListener.UI_UP)
        compare(list.currentIndex, 1, "ignored while a header pop-up is open")
        inj_mainUIUtil.headerPopupOpened = false

        inj_stackView.push(listPageComponent.createObject(testCase, { catalogList: inj_astroList_ss }))
        press(HandleControllerListener.UI_UP)
        inj_stackView.pop()
        compare(list.currentIndex, -1, "shown anew without a current row; the hidden page ignored the key")
    }

    function test_rowShowsItsFourColumns() {
        var page = pushList(inj_astroList_star)
        waitForRendering(page)
        var row = page.listView.itemAtIndex(0)
        compare(findChild(row, "textA").text, "Vega")
        compare(findChild(row, "textB").text, "0.0")
        compare(findChild(row, "textC").text, "Az 10 Alt 50")
        compare(findChild(row, "textD").text, "Lyr")
        mouseClick(page.listView.itemAtIndex(2))
        compare(inj_objectInfoPage.opened[0].row, 2)
    }

    // Over a real list view ("catalogTestList": Star 00 to Star 29): the
    // rows show the view's item model, and typing fills the rows the list
    // has already made with the new ones instead of making them anew.
    function test_typingRefillsTheRowsOfARealList() {
        var page = pushList(catalogTestList)
        var list = page.listView
        waitForRendering(list)
        compare(list.count, 30)
        var first = list.itemAtIndex(0)
        var second = list.itemAtIndex(1)
        compare(findChild(first, "textA").text, "Star 00")
        compare(findChild(second, "textC").text, "az 10 alt 45")

        findChild(page, "searchField").text = "star 1"
        compare(list.count, 10)
        verify(list.itemAtIndex(0) === first && list.itemAtIndex(1) === second, "the rows made before are kept")
        compare(findChild(first, "textA").text, "Star 10")
        compare(findChild(second, "textC").text, "az 110 alt 45")
        mouseClick(second)
        compare(inj_objectInfoPage.opened.length, 1)
        compare(inj_objectInfoPage.opened[0].name, "Star 11", "the object of the row shown")

        findChild(page, "searchField").text = "no such star"
        compare(list.count, 0)
        tryVerify(function () { return findChild(page, "emptyText").visible })
        findChild(page, "searchField").text = ""
        compare(list.count, 30)
        waitForRendering(list)
        compare(findChild(list.itemAtIndex(0), "textA").text, "Star 00")
    }

    // The view is displayed only while its page is the active one, with the
    // header's catalogue menu (2 over comets); a page above it ends both.
    function test_activationDisplaysTheViewAndTheCatalogMenu_data() {
        return [
            { tag: "stars", list: inj_astroList_star, isComet: false, menu: 1 },
            { tag: "comets", list: inj_astroList_comet, isComet: true, menu: 2 },
        ]
    }

    function test_activationDisplaysTheViewAndTheCatalogMenu(data) {
        pushList(data.list, data.isComet)
        compare(inj_mainUIUtil.showCatalogMenu.value, data.menu)
        compare(data.list.calls, ["search()", "displayed(true)"])
        inj_stackView.push(Qt.createQmlObject("import QtQuick; Item {}", testCase))
        compare(inj_mainUIUtil.showCatalogMenu.value, false)
        compare(data.list.calls[2], "displayed(false)")
        inj_stackView.pop()
        compare(inj_mainUIUtil.showCatalogMenu.value, data.menu)
        compare(data.list.calls[data.list.calls.length - 1], "displayed(true)")
        inj_stackView.pop()
        compare(inj_mainUIUtil.showCatalogMenu.value, false)
    }

    // Left and right move over the four real entries, past the empty one,
    // wrapping at both ends.
    function test_starMenuFocusWraps() {
        var menu = inj_stackView.push("qrc:/Page/StarMenu.qml")
        var expected = [0, 1, 2, 4, 0]
        for (var i = 0; i < expected.length; ++i) {
            press(HandleControllerListener.UI_RIGHT)
            compare(menu.focusIndex, expected[i], "step " + i)
        }
        press(HandleControllerListener.UI_LEFT)
        compare(menu.focusIndex, 4, "wraps back to the comets")
        press(HandleControllerListener.UI_OK)
        compare(inj_stackView.currentItem, menu.cometPage)
        compare(inj_mainUIUtil.showCatalogMenu.value, 2)
    }

    // The search text stays with the page; a menu made anew starts with an
    // empty field, and the view (which kept the old text) follows the field.
    function test_searchTextSurvivesLeavingThePage() {
        var menu = inj_stackView.push("qrc:/Page/StarMenu.qml")
        inj_stackView.push(menu.starPage)
        var field = findChild(menu.starPage, "searchField")
        field.forceActiveFocus()
        keyClick(Qt.Key_V)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_G)
        compare(inj_astroList_star.calls[inj_astroList_star.calls.length - 1], "search(veg)")
        inj_stackView.pop()
        inj_astroList_star.calls = []
        inj_stackView.push(menu.starPage)
        compare(field.text, "veg")
        compare(inj_astroList_star.calls, ["search(veg)", "displayed(true)"])

        inj_stackView.pop(null)
        inj_astroList_star.calls = []
        menu = inj_stackView.push("qrc:/Page/StarMenu.qml")
        inj_stackView.push(menu.starPage)
        compare(findChild(menu.starPage, "searchField").text, "")
        compare(inj_astroList_star.calls, ["search()", "displayed(true)"])
    }

    function lastCall(list) {
        return list.calls.length ? list.calls[list.calls.length - 1] : ""
    }

    // Only the tab shown has its view displayed; leaving the page ends it,
    // and coming back shows the tab that was chosen.
    function test_tonightsBestDisplaysOnlyTheShownTab() {
        var page = inj_stackView.push("qrc:/Page/TonightBestPage.qml")
        compare(inj_astroList_dso_bt.calls, ["search()", "displayed(true)"])
        compare(inj_astroList_ss_bt.calls, [])
        compare(inj_astroList_double_bt.calls, [])

        var tabBar = findChild(page, "tabBar")
        mouseClick(tabBar.itemAt(1))
        compare(lastCall(inj_astroList_dso_bt), "displayed(false)")
        compare(inj_astroList_ss_bt.calls, ["search()", "displayed(true)"])
        compare(inj_astroList_double_bt.calls, [])
        compare(inj_mainUIUtil.showCatalogMenu.value, 1)

        inj_stackView.pop()
        compare(lastCall(inj_astroList_ss_bt), "displayed(false)")
        compare(inj_mainUIUtil.showCatalogMenu.value, false)
        inj_astroList_dso_bt.calls = []
        inj_stackView.push(page)
        compare(lastCall(inj_astroList_ss_bt), "displayed(true)")
        compare(inj_astroList_dso_bt.calls, [], "the deep-sky view stays off")
    }

    function test_tonightsBestController() {
        var page = inj_stackView.push("qrc:/Page/TonightBestPage.qml")
        var tabBar = findChild(page, "tabBar")
        press(HandleControllerListener.UI_LEFT)
        compare(tabBar.currentIndex, 2, "left wraps to the last tab")
        press(HandleControllerListener.UI_RIGHT)
        compare(tabBar.currentIndex, 0)
        compare(lastCall(inj_astroList_dso_bt), "displayed(true)")

        var list = page.shownPage.listView
        press(HandleControllerListener.UI_DOWN)
        verify(!page.focusOnTabs)
        compare(list.currentIndex, 0)
        press(HandleControllerListener.UI_LEFT)
        compare(tabBar.currentIndex, 0, "left does not change the tab from the list")
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_DOWN)
        compare(list.currentIndex, 2)
        press(HandleControllerListener.UI_OK)
        compare(inj_objectInfoPage.opened[0].from, "dso_bt")
        press(HandleControllerListener.UI_DOWN)
        verify(page.focusOnTabs, "down from the last row goes back to the tabs")
        compare(list.currentIndex, -1)
        press(HandleControllerListener.UI_UP)
        compare(list.currentIndex, 2, "up from the tabs enters at the last row")
        press(HandleControllerListener.UI_UP)
        press(HandleControllerListener.UI_UP)
        press(HandleControllerListener.UI_UP)
        verify(page.focusOnTabs, "up from the first row goes back to the tabs")

        // A rebuilt list starts without a current row.
        press(HandleControllerListener.UI_DOWN)
        inj_astroList_dso_bt.loadingList = true
        compare(list.currentIndex, -1)
    }

    // While loading: the busy indicator; loaded and empty: a line that
    // says so, over comets how to get them.
    function test_loadingAndEmptyLists() {
        var page = pushList(inj_astroList_comet, true)
        var busy = findChild(page, "busy")
        var empty = findChild(page, "emptyText")
        verify(!busy.visible && !empty.visible)
        inj_astroList_comet.loadingList = true
        verify(busy.visible)
        inj_astroList_comet.list = []
        verify(!empty.visible, "not while loading")
        inj_astroList_comet.loadingList = false
        verify(empty.visible)
        verify(empty.text.indexOf("Update") >= 0)
        page.searchText = "x"
        compare(empty.text, "No objects")
    }

    // A list that loads within one frame: the wheel leaves the window
    // drawing no more than before.
    function test_aListLoadedAtOnceLeavesTheWindowIdle() {
        var page = pushList(inj_astroList_comet, true)
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            inj_astroList_comet.loadingList = true
            verify(findChild(page, "busy").running)
            inj_astroList_comet.loadingList = false
        }, "a list loaded at once")
    }
}
