import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount

// The catalogue menu of the header and the two filter pages over settings
// objects that record what they are given, and the deep-sky search page
// over a search that records its calls.
TestCase {
    id: testCase
    name: "FilterPages"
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
        id: inj_catalogSettings
        property int sortOrder: CatalogSortOrder.Vmag
        property bool enableVmagFilter: false
        property real maxStarVmag: 6.5
        property real maxDsoVmag: 11
        property bool enableAltRangeViewFilter: false
        property bool enableObserveSun: false
    }

    QtObject {
        id: inj_altRange
        property real minAlt: 10 * Math.PI / 180
        property real maxAlt: 85 * Math.PI / 180
    }

    QtObject {
        id: inj_cometFile
        property bool downloading: false
        property var downloadTime: new Date(2024, 2, 5, 21, 7, 9)
        property int downloads: 0
        function downloadAsync() { ++downloads }
    }

    QtObject {
        id: inj_searchDSO
        property int dsoType: DeepSkyCatalog.IdM
        property int numberID: -1
        property var show: ({ a: "", b: "", c: "", d: "" })
        property bool searchSuccess: numberID > 0 && numberID < 111
        property bool slewToOk: searchSuccess && numberID !== 7
        property int refreshes: 0
        property int goTos: 0
        onNumberIDChanged: show = searchSuccess ? { a: "M" + numberID, b: "Magnitude: 8.0", c: "Az 1 Alt 2", d: "Ori" }
                                                : { a: "", b: "", c: "", d: "" }
        function refresh() { ++refreshes }
        function startGoTo() { ++goTos }
        function getAstroObj() { return { name: show.a } }
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: true
        readonly property var mount: connected ? connectedMount : null
    }

    QtObject { id: connectedMount }

    QtObject {
        id: inj_astroList_dso
        property var list: []
        property bool loadingList: false
        function setDisplayed(on) {}
        function setSearchText(t) {}
    }

    Component {
        id: filterComponent
        PopupFilter {}
    }

    function init() {
        inj_catalogSettings.sortOrder = CatalogSortOrder.Vmag
        inj_catalogSettings.enableVmagFilter = false
        inj_catalogSettings.maxStarVmag = 6.5
        inj_catalogSettings.maxDsoVmag = 11
        inj_catalogSettings.enableAltRangeViewFilter = false
        inj_cometFile.downloading = false
        inj_searchDSO.numberID = -1
        inj_searchDSO.dsoType = DeepSkyCatalog.IdM
        inj_searchDSO.goTos = 0
        inj_mountConnection.connected = true
    }

    function cleanup() {
        inj_stackView.pop(null)
        while (inj_mainUIUtil.showCatalogMenu.value !== false)
            inj_mainUIUtil.showCatalogMenu.pop()
    }

    function openFilter(menuValue) {
        inj_mainUIUtil.showCatalogMenu.push(menuValue)
        var popup = createTemporaryObject(filterComponent, testCase)
        popup.open()
        tryVerify(function () { return popup.opened })
        return popup
    }

    function rowValue(popup, name) {
        return findChild(popup, name).contentItem.children[1].text
    }

    function test_filterRowsShowTheFilters_data() {
        return [
            { tag: "both off", alt: false, vmag: false, altText: "Off", vmagText: "Off", icon: false },
            { tag: "altitude on", alt: true, vmag: false, altText: "10~85\u00B0", vmagText: "Off", icon: true },
            { tag: "magnitude on", alt: false, vmag: true, altText: "Off", vmagText: "Star: 6.5 Other: 11.0", icon: true },
        ]
    }

    function test_filterRowsShowTheFilters(data) {
        inj_catalogSettings.enableAltRangeViewFilter = data.alt
        inj_catalogSettings.enableVmagFilter = data.vmag
        var popup = openFilter(1)
        compare(rowValue(popup, "altitudeRow"), data.altText)
        compare(rowValue(popup, "magnitudeRow"), data.vmagText)
        compare(findChild(findChild(popup, "filterHeading"), "filterIcon").visible, data.icon)
        verify(!findChild(popup, "cometRow").visible, "no comet download over other lists")
    }

    function test_sortChoiceIsMarkedAndCloses() {
        var popup = openFilter(1)
        verify(findChild(findChild(popup, "sortMagnitude"), "check").visible)
        verify(!findChild(findChild(popup, "sortName"), "check").visible)
        mouseClick(findChild(popup, "sortName"))
        compare(inj_catalogSettings.sortOrder, CatalogSortOrder.Name)
        tryVerify(function () { return !popup.visible })
    }

    function test_filterRowOpensItsPage_data() {
        return [
            { tag: "altitude", row: "altitudeRow", field: "upperSlider" },
            { tag: "magnitude", row: "magnitudeRow", field: "starField" },
        ]
    }

    function test_filterRowOpensItsPage(data) {
        var popup = openFilter(1)
        mouseClick(findChild(popup, data.row))
        tryVerify(function () { return !popup.visible })
        verify(findChild(inj_stackView.currentItem, data.field) !== null)
    }

    function test_cometDownloadSection() {
        var popup = openFilter(2)
        var row = findChild(popup, "cometRow")
        verify(row.visible)
        compare(row.children[0].text, "Last updated\n2024-03-05 21:07:09")
        var update = findChild(popup, "updateButton")
        mouseClick(update)
        compare(inj_cometFile.downloads, 1)
        inj_cometFile.downloading = true
        verify(!update.visible)
        verify(findChild(popup, "downloadBusy").visible)
    }

    // Steps of 0.2 are rounded to the shown decimal before they are kept
    // within -99 ... 99: 98.9 goes to 99.0, not 99.1, and -98.9 to -99.0.
    function test_magnitudeStepStopsAtTheBound_data() {
        return [
            { tag: "up", start: 98.9, button: "increment", shown: "99.0", stored: 99 },
            { tag: "at the top", start: 99, button: "increment", shown: "99.0", stored: 99 },
            { tag: "down", start: -98.9, button: "decrement", shown: "-99.0", stored: -99 },
            { tag: "plain step", start: 6.5, button: "increment", shown: "6.7", stored: 6.7 },
        ]
    }

    function test_magnitudeStepStopsAtTheBound(data) {
        inj_catalogSettings.enableVmagFilter = true
        inj_catalogSettings.maxStarVmag = data.start
        var page = inj_stackView.push("qrc:/Page/MagnitudeLimitPage.qml")
        var field = findChild(page, "starField")
        mouseClick(findChild(field, data.button))
        compare(findChild(field, "field").text, data.shown)
        fuzzyCompare(inj_catalogSettings.maxStarVmag, data.stored, 1e-5)
    }

    function test_magnitudeFieldsFollowTheSwitch() {
        var page = inj_stackView.push("qrc:/Page/MagnitudeLimitPage.qml")
        var star = findChild(page, "starField")
        var other = findChild(page, "otherField")
        verify(!star.enabled && !other.enabled, "disabled while the filter is off")
        compare(findChild(star, "field").text, "6.5", "but they show the stored limits")
        compare(findChild(other, "field").text, "11.0")
        mouseClick(findChild(page, "filterSwitch"))
        verify(inj_catalogSettings.enableVmagFilter)
        verify(star.enabled && other.enabled)
        var field = findChild(other, "field")
        field.selectAll()
        field.forceActiveFocus()
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        compare(inj_catalogSettings.maxDsoVmag, 12, "every edit is written")
    }

    function test_altitudePageWritesRadians() {
        var page = inj_stackView.push("qrc:/Page/AltitudeLimitPage.qml")
        var upper = findChild(page, "upperSlider")
        compare(upper.value, 85)
        compare(upper.valueText, "85\u00B0")
        var press = function (event) { inj_handleControllerListener.eventChanged(event, 0, HandleController.DOWN, 0) }
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_ADD)
        fuzzyCompare(inj_altRange.maxAlt, 86 * Math.PI / 180, 1e-12)
        for (var i = 0; i < 10; ++i)
            press(HandleControllerListener.UI_ADD)
        compare(upper.value, 90, "stops at its limit")
        press(HandleControllerListener.UI_DOWN)
        for (i = 0; i < 30; ++i)
            press(HandleControllerListener.UI_MINUS)
        compare(findChild(page, "lowerSlider").value, -10)
        fuzzyCompare(inj_altRange.minAlt, -10 * Math.PI / 180, 1e-12)
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_OK)
        verify(inj_catalogSettings.enableAltRangeViewFilter, "OK toggles the switch")
        press(HandleControllerListener.UI_DOWN)
        compare(page.focusIndex, 0, "the focus wraps")
        inj_altRange.maxAlt = 85 * Math.PI / 180
        inj_altRange.minAlt = 10 * Math.PI / 180
    }

    function test_deepSkySearch() {
        var page = inj_stackView.push("qrc:/Page/DeepSkyMenu.qml")
        var refreshes = inj_searchDSO.refreshes
        var field = findChild(findChild(page, "numberField"), "field")
        field.forceActiveFocus()
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        compare(inj_searchDSO.numberID, 42)
        compare(findChild(page, "nameText").text, "M42")
        compare(findChild(page, "azAltText").text, "Az 1 Alt 2")
        verify(findChild(page, "goToButton").enabled)
        mouseClick(findChild(page, "goToButton"))
        compare(inj_searchDSO.goTos, 1)

        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(inj_searchDSO.numberID, -1, "clearing the field clears the search")
        verify(!findChild(page, "goToButton").enabled)
        keyClick(Qt.Key_7)
        verify(findChild(page, "notAllowed").visible, "found, but a Go-To would be refused")
        verify(!findChild(page, "goToButton").enabled)

        var box = findChild(page, "catalogBox")
        box.currentIndex = 2
        box.activated(2)
        compare(inj_searchDSO.dsoType, DeepSkyCatalog.IdNgc)

        inj_stackView.push(Qt.createQmlObject("import QtQuick; Item {}", testCase))
        inj_stackView.pop()
        verify(inj_searchDSO.refreshes > refreshes, "refreshed when it becomes active again")
    }

    // The game controller on the deep-sky page: the focus walks catalogue,
    // number and buttons; plus and minus step the catalogue and the number
    // (by 1); the Go-To key presses Go To while it is enabled; a hidden page
    // takes no key.
    function test_deepSkyPageFollowsTheController() {
        var page = inj_stackView.push("qrc:/Page/DeepSkyMenu.qml")
        var press = function (event) { inj_handleControllerListener.eventChanged(event, 0, HandleController.DOWN, 0) }
        press(HandleControllerListener.UI_DOWN)
        compare(page.focusedControl, findChild(page, "catalogBox"))
        press(HandleControllerListener.UI_ADD)
        compare(inj_searchDSO.dsoType, DeepSkyCatalog.IdC)
        press(HandleControllerListener.UI_MINUS)
        compare(inj_searchDSO.dsoType, DeepSkyCatalog.IdM)

        press(HandleControllerListener.UI_DOWN)
        compare(page.focusedControl, findChild(page, "numberField"))
        for (var i = 0; i < 8; ++i)
            press(HandleControllerListener.UI_ADD)
        compare(inj_searchDSO.numberID, 8)
        press(HandleControllerListener.UI_MINUS)
        compare(inj_searchDSO.numberID, 7)
        compare(findChild(page, "numberField").text, "7")
        press(HandleControllerListener.MOUNT_GOTO_STOP)
        compare(inj_searchDSO.goTos, 0, "M7 is refused: Go To is off")
        press(HandleControllerListener.UI_ADD)
        press(HandleControllerListener.MOUNT_GOTO_STOP)
        compare(inj_searchDSO.goTos, 1)

        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_OK)
        compare(inj_searchDSO.goTos, 2, "OK on the focused Go To")
        for (i = 0; i < 3; ++i)
            press(HandleControllerListener.UI_UP)
        compare(page.focusedControl, findChild(page, "namedButton"), "the focus wraps")

        inj_mountConnection.connected = false
        press(HandleControllerListener.MOUNT_GOTO_STOP)
        compare(inj_searchDSO.goTos, 2, "no Go-To without a mount")
        inj_mountConnection.connected = true
        inj_stackView.push(Qt.createQmlObject("import QtQuick; Item {}", testCase))
        press(HandleControllerListener.MOUNT_GOTO_STOP)
        compare(inj_searchDSO.goTos, 2, "a hidden page takes no key")
    }

    // Text that is not a number of the field's range shows the field's own
    // message and reaches nothing: the limits stay, the search finds nothing.
    function test_badTextIsRefused_data() {
        return [
            { tag: "magnitude not a number", page: "MagnitudeLimitPage", field: "starField", text: "abc",
              message: "Enter a magnitude from -99.0 to 99.0" },
            { tag: "magnitude two decimals", page: "MagnitudeLimitPage", field: "otherField", text: "6.55",
              message: "Enter a magnitude from -99.0 to 99.0" },
            { tag: "magnitude past 99", page: "MagnitudeLimitPage", field: "starField", text: "100",
              message: "Enter a magnitude from -99.0 to 99.0" },
            { tag: "catalogue number 0", page: "DeepSkyMenu", field: "numberField", text: "0",
              message: "Enter a catalog number from 1 to 10000" },
            { tag: "catalogue number with letters", page: "DeepSkyMenu", field: "numberField", text: "12a",
              message: "Enter a catalog number from 1 to 10000" },
        ]
    }

    function test_badTextIsRefused(data) {
        inj_catalogSettings.enableVmagFilter = true
        inj_searchDSO.numberID = 42
        var page = inj_stackView.push("qrc:/Page/" + data.page + ".qml")
        var input = findChild(page, data.field)
        var message = findChild(input, "message")
        verify(!message.visible)
        // As pasted: one edit.
        var field = findChild(input, "field")
        field.text = data.text
        field.textEdited()
        verify(message.visible)
        compare(message.text, data.message)
        compare(inj_catalogSettings.maxStarVmag, 6.5)
        compare(inj_catalogSettings.maxDsoVmag, 11)
        if (data.page === "DeepSkyMenu") {
            compare(inj_searchDSO.numberID, -1, "the last object found is not kept for a Go-To")
            verify(!findChild(page, "goToButton").enabled)
        }
    }

    // A comet download that ends as it starts (refused at once): the wheel
    // leaves the window drawing no more than before.
    function test_aDownloadEndedAsItStartsLeavesTheWindowIdle() {
        var popup = openFilter(2)
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            inj_cometFile.downloading = true
            verify(findChild(popup, "downloadBusy").running)
            inj_cometFile.downloading = false
        }, "a download ended at once")
        verify(findChild(popup, "updateButton").visible)
    }
}
