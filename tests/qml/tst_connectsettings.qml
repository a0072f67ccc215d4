import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The connection settings page over the real connection settings and
// servers of this file's settings store. This build has no Bluetooth LE
// connection method and has serial ports.
TestCase {
    id: testCase
    name: "ConnectSettingsPage"
    width: 500
    height: 1400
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

    property var page: null

    function initTestCase() {
        // Stored before anything reads the settings: Bluetooth LE, which
        // this build cannot use.
        inj_kvStore.saveInt("cxn.commtype", ConnectionType.BLE)
    }

    function open() {
        page = inj_stackView.push("qrc:/Page/ConnectSettingsPage.qml")
        verify(page)
        compare(inj_mainUIUtil.showHeader.value, false)
        compare(inj_mainUIUtil.showFooter.value, false)
        return page
    }

    function cleanup() {
        inj_stackView.pop(null)
        page = null
        compare(inj_mainUIUtil.showHeader.value, true)
    }

    function tabTexts(bar) {
        var texts = []
        for (var i = 0; i < bar.count; ++i)
            texts.push(bar.itemAt(i).text)
        return texts
    }

    function finish(field, text) {
        field.forceActiveFocus()
        field.text = text
        keyClick(Qt.Key_Return)
    }

    // Types `text` over the field's text, key by key, as the user would
    // (the field's validator refuses keys), then presses Return.
    function typeOver(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    function test_1_storedBleReadsAsTheNetworkWhichOpeningStores() {
        verify(!inj_connectSettings.bleSupported)
        verify(inj_connectSettings.serialPortSupported)
        open()
        var bar = findChild(page, "tabBar")
        compare(tabTexts(bar), ["Emulator", "Network", "Serial"])
        // The stored BLE reads as the network: its tab is selected, and
        // that selection is stored in place of the BLE this build cannot use.
        compare(bar.currentItem.text, "Network")
        compare(inj_kvStore.loadInt("cxn.commtype", -1), ConnectionType.UDP)
        compare(findChild(page, "paneNetwork").visible, true)

        // A tab the user picks is stored.
        var serialTab = findChild(page, "tabSerial")
        waitForRendering(bar)
        mouseClick(serialTab)
        compare(inj_kvStore.loadInt("cxn.commtype", -1), ConnectionType.Serial)
        compare(findChild(page, "paneSerial").visible, true)
    }

    function test_emulatorHasAnEmptyPane() {
        inj_connectSettings.type = ConnectionType.Emulator
        open()
        compare(findChild(page, "tabBar").currentItem.text, "Emulator")
        compare(findChild(page, "paneEmulator").visible, true)
        compare(findChild(page, "paneNetwork").visible, false)
        compare(findChild(page, "paneSerial").visible, false)
    }

    function test_typedRetriesAreClamped_data() {
        // The link keeps its own limits as well: what the field shows
        // afterwards is what is stored.
        return [
            { tag: "retries 0", text: "0", stored: 1 },
            { tag: "retries 7", text: "7", stored: 7 },
            { tag: "retries 500", text: "500", stored: -1 },
        ]
    }

    function test_typedRetriesAreClamped(data) {
        inj_connectSettings.type = ConnectionType.UDP
        open()
        var field = findChild(findChild(page, "paneNetwork"), "retries")
        finish(field, data.text)
        var stored = inj_connectSettings.maxRetryCount
        if (data.stored >= 0)
            compare(stored, data.stored)
        else
            verify(stored >= 1 && stored <= 100, stored)
        compare(field.text, String(stored))
    }

    function test_readTimeoutIsWrittenOnlyWhenAccepted_data() {
        return [
            { tag: "300", typed: "300", shown: "300", stored: 300 },
            // The link keeps a floor of its own, which the field then shows.
            { tag: "0", typed: "0", shown: "10", stored: 10 },
            { tag: "over the limit", typed: "9000", shown: "9000", stored: 250 },
            // A fifth digit cannot be typed at all.
            { tag: "five digits", typed: "60000", shown: "6000", stored: 250 },
        ]
    }

    function test_readTimeoutIsWrittenOnlyWhenAccepted(data) {
        inj_connectSettings.type = ConnectionType.UDP
        inj_connectSettings.readTimeoutMs_other = 250
        open()
        var field = findChild(findChild(page, "paneNetwork"), "readTimeout")
        compare(field.text, "250")
        typeOver(field, data.typed)
        compare(field.text, data.shown)
        compare(inj_connectSettings.readTimeoutMs_other, data.stored)
        // Leaving the field finishes its editing too.
        findChild(findChild(page, "paneNetwork"), "retries").forceActiveFocus()
        compare(inj_connectSettings.readTimeoutMs_other, data.stored)
    }

    function test_retryArrowsStopAtTheirEnds() {
        inj_connectSettings.type = ConnectionType.UDP
        inj_connectSettings.maxRetryCount = 1
        open()
        var retries = findChild(findChild(page, "paneNetwork"), "retries")
        compare(retries.text, "1")
        mouseClick(findChild(retries, "decrement"))
        compare(inj_connectSettings.maxRetryCount, 1)
        mouseClick(findChild(retries, "increment"))
        compare(inj_connectSettings.maxRetryCount, 2)
        compare(retries.text, "2")
    }

    function test_portsOutside1To65535AreNotApplied_data() {
        return [
            { tag: "0", text: "0", applied: false },
            { tag: "70000", text: "70000", applied: false },
            { tag: "a free port", free: true, applied: true },
        ]
    }

    // The rows of the real servers, each on a port that was free: the
    // text-protocol server listens, the other two wait for a mount.
    function test_portsOutside1To65535AreNotApplied(data) {
        var start = testPorts.freePort()
        inj_mzaServer.setListeningPort(start)
        open()
        var row = findChild(page, "mzaRow")
        var port = findChild(row, "port")
        compare(port.text, String(start))
        tryCompare(findChild(row, "status"), "text", "Server started")
        compare(findChild(findChild(page, "mcpRow"), "status").text, "Mount not connected")
        var text = data.free ? String(testPorts.freePort()) : data.text
        finish(port, text)
        compare(inj_mzaServer.listeningPort, data.applied ? Number(text) : start)
        compare(inj_kvStore.loadInt("server.mza.port", 0), data.applied ? Number(text) : start)
        tryCompare(findChild(row, "status"), "text", "Server started")
    }

    // A port another program holds: the server cannot listen there, and its
    // row says so as soon as the server finds it out.
    function test_aPortInUseShowsTheServerStartFailed() {
        var taken = testPorts.takenPort()
        verify(taken > 0)
        open()
        inj_mzaServer.setListeningPort(taken)
        var row = findChild(page, "mzaRow")
        compare(findChild(row, "port").text, String(taken))
        tryCompare(findChild(row, "status"), "text", "Server start failed")
        compare(findChild(findChild(page, "mcpRow"), "status").text, "Mount not connected")
        compare(findChild(findChild(page, "stellariumRow"), "status").text, "Mount not connected")
        inj_mzaServer.setListeningPort(testPorts.freePort())
    }

    function test_controllerFocusAndOk() {
        inj_connectSettings.type = ConnectionType.UDP
        inj_connectSettings.connectAtLaunch = false
        open()
        var down = HandleController.DOWN
        page.handleControllerAction(HandleControllerListener.UI_LEFT, 0, down, 1)
        compare(page.focusIndex, 2)  // from nothing, left focuses the tab bar
        verify(findChild(page, "tabBar").hasBorderColor)
        page.handleControllerAction(HandleControllerListener.UI_UP, 0, down, 1)
        compare(page.focusIndex, 1)
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, down, 1)
        compare(inj_connectSettings.connectAtLaunch, true)
        page.handleControllerAction(HandleControllerListener.UI_TAB, 0, down, 1)
        compare(inj_connectSettings.type, ConnectionType.Serial)
        page.handleControllerAction(HandleControllerListener.UI_TAB, 0, down, 1)
        compare(inj_connectSettings.type, ConnectionType.Emulator)
        page.handleControllerAction(HandleControllerListener.UI_CANCEL, 0, down, 1)
        compare(inj_stackView.depth, 1)
    }

    function test_fixedIpIsWrittenOnlyWhenAccepted_data() {
        return [
            { tag: "address", typed: "192.168.4.7", shown: "192.168.4.7", stored: "192.168.4.7" },
            { tag: "three numbers", typed: "10.0.7", shown: "10.0.7", stored: "10.0.7" },
            { tag: "one number", typed: "7", shown: "7", stored: "7" },
            { tag: "ends with a point", typed: "10.0.", shown: "10.0.", stored: null },
            { tag: "above 255", typed: "300", shown: "30", stored: "30" },
            { tag: "cleared", cleared: true, shown: "", stored: null },
        ]
    }

    function test_fixedIpIsWrittenOnlyWhenAccepted(data) {
        inj_connectSettings.type = ConnectionType.UDP
        inj_connectSettings.searchIP = false
        inj_connectSettings.fixedIP = "1.2.3.4"
        open()
        var ip = findChild(page, "fixedIP")
        compare(ip.text, "1.2.3.4")
        if (data.cleared) {
            waitForRendering(ip)
            mouseClick(findChild(ip, "clearButton"))
            ip.forceActiveFocus()
            keyClick(Qt.Key_Return)
        } else {
            typeOver(ip, data.typed)
        }
        compare(ip.text, data.shown)
        compare(inj_connectSettings.fixedIP, data.stored === null ? "1.2.3.4" : data.stored)
    }

    function test_fixedIpWaitsWhileDevicesAreSearched() {
        inj_connectSettings.type = ConnectionType.UDP
        inj_connectSettings.searchIP = true
        open()
        verify(!findChild(page, "fixedIP").enabled)
        var find = findChild(page, "swFindDevices")
        waitForRendering(find)
        mouseClick(find)
        compare(inj_connectSettings.searchIP, false)
        verify(findChild(page, "fixedIP").enabled)
    }

    function test_serialNameIsKeptWhenThePageIsLeft() {
        inj_connectSettings.type = ConnectionType.Serial
        open()
        var serial = findChild(page, "serialPort")
        serial.editText = "  /dev/ttyUSB0 "
        inj_stackView.pop()  // the typed name is kept when the page is left
        compare(inj_connectSettings.serialPortName, "/dev/ttyUSB0")
    }

    // An empty port list says so; a found port takes its place.
    function test_emptyPortListSaysSo() {
        inj_connectSettings.type = ConnectionType.Serial
        open()
        var serial = findChild(page, "serialPort")
        var none = findChild(page, "noSerialPorts")
        serial.model = []
        verify(none.visible)
        compare(none.text, "No serial ports found")
        serial.model = ["/dev/ttyS0"]
        verify(!none.visible)
    }

    // Each choice of the dual-mode combo box shows whole, descenders included.
    function test_dualModeChoicesHaveRoomForTheirText() {
        open()
        var combo = findChild(page, "connectMode")
        var field = combo.contentItem
        for (var i = 0; i < combo.count; ++i) {
            combo.currentIndex = i
            waitForRendering(combo)
            verify(field.height - field.topPadding - field.bottomPadding >= field.contentHeight,
                   combo.displayText + ": " + field.height + " for " + field.contentHeight)
        }
    }
}
