import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The Wi-Fi page over the real configuration model, planner and programmer,
// with a fake module behind a fake mount connection ("wifiTestConnection"):
// the page reads the module, builds the wanted setting from what the user
// modified, and leads through the reconnection a write may need.
TestCase {
    id: testCase
    name: "WifiConfigPage"
    width: 480
    height: 1400
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    // What the page reads of the mount connection.
    QtObject {
        id: inj_mountConnection
        readonly property bool hasWifi: wifiTestConnection.hasWifi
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
    property int notified: 0

    Connections {
        target: inj_wifiConfig
        function onStateChanged() { testCase.notified++ }
    }

    function init() {
        // A page left on a result would not read on entry: "Next" clears it.
        if (inj_wifiConfig.lastWriteResult !== undefined) {
            wifiTestConnection.reset(2, false)
            inj_wifiConfig.proceedNextAsync()
            tryVerify(function () { return inj_wifiConfig.lastWriteResult === undefined && !inj_wifiConfig.busy })
        }
    }

    function cleanup() {
        inj_stackView.pop(null)
        page = null
        compare(inj_mainUIUtil.showHeader.value, true)
        compare(inj_mainUIUtil.showFooter.value, true)
    }

    function child(name) {
        var item = findChild(page, name)
        verify(item, name)
        return item
    }

    function applyButton() {
        return findChild(page.header, "applyButton")
    }

    // Opens the page over a module in `mode` (1 station, 2 access point, 3
    // both) reached through the station or the access point, and waits for
    // the read it starts.
    function open(mode, viaStation) {
        wifiTestConnection.reset(mode, viaStation)
        var before = notified
        page = inj_stackView.push("qrc:/Page/WifiConfigPage.qml")
        verify(page)
        compare(inj_mainUIUtil.showHeader.value, false)
        // A read notifies twice: busy, then the setting read.
        tryVerify(function () { return notified >= before + 2 && page.hasCurrent && !page.busy }, 5000,
                  "the page read the module")
        return page
    }

    function setText(name, text) {
        child(name).text = text
    }

    function modify(checkBoxName) {
        var box = child(checkBoxName)
        mouseClick(box)
        verify(box.checked)
    }

    function waitForResult() {
        tryVerify(function () { return page.hasResult && !page.busy }, 5000, "the write ended")
    }

    function test_1_showsTheModuleAsReadWithNothingToApply() {
        open(3, false)
        compare(child("connectedVia").text, "Connected via Access Point network")
        verify(child("swAP").checked)
        verify(child("swSTA").checked)
        compare(child("apSsid").text, "Mount-0042")
        compare(child("staSsid").text, "home")
        verify(child("swDhcp").checked)
        verify(!child("busyScreen").visible)
        verify(!child("resultScreen").visible)
        // Nothing is being modified.
        verify(!applyButton().enabled)
        // Disabled, "Apply" is a dim red at night, not the style's grey.
        inj_nightManager.isNight = true
        var night = Qt.color(applyButton().contentItem.color)
        inj_nightManager.isNight = false
        verify(night.g === 0 && night.b === 0 && night.r >= 0.4 && night.r < 0.9, "dim red at night: " + night)

        wifiTestConnection.reset(1, true)
        inj_stackView.pop(null)
        open(1, true)
        compare(child("connectedVia").text, "Connected via Station network")
        verify(!child("swAP").checked)
    }

    function test_2_applyNeedsValidInput_data() {
        return [
            { tag: "station group unchanged", station: true, ok: true },
            { tag: "empty station SSID", station: true, staSsid: "", ok: false },
            { tag: "fixed address", station: true, dhcp: false, ip: "10.0.0.9", ok: true },
            { tag: "fixed address incomplete", station: true, dhcp: false, ip: "10.0.0", ok: false },
            { tag: "fixed address out of range", station: true, dhcp: false, ip: "10.0.0.256", ok: false },
            { tag: "station switched off, access point on", station: true, staOn: false, ok: true },
            { tag: "access point, open", ap: true, sec: WifiSec.Open, pass: "", ok: true },
            { tag: "access point, short password", ap: true, sec: WifiSec.WPA2_PSK, pass: "1234567", ok: false },
            { tag: "access point, password", ap: true, sec: WifiSec.WPA2_PSK, pass: "12345678", ok: true },
            { tag: "access point, channel 0", ap: true, channel: "0", ok: false },
            { tag: "access point, channel 14", ap: true, channel: "14", ok: true },
            { tag: "access point, empty SSID", ap: true, apSsid: "", ok: false },
            { tag: "both switched off", ap: true, station: true, apOn: false, staOn: false, ok: false },
        ]
    }

    function test_2_applyNeedsValidInput(data) {
        open(3, false)
        if (data.ap) {
            modify("cbModifyAP")
            if (data.apOn === false)
                child("swAP").checked = false
            if (data.apSsid !== undefined)
                setText("apSsid", data.apSsid)
            if (data.sec !== undefined)
                child("apSecurity").tr_setFromValue(data.sec)
            if (data.pass !== undefined)
                setText("apPass", data.pass)
            if (data.channel !== undefined)
                setText("apChannel", data.channel)
        }
        if (data.station) {
            modify("cbModifySTA")
            if (data.staOn === false)
                child("swSTA").checked = false
            if (data.staSsid !== undefined)
                setText("staSsid", data.staSsid)
            if (data.dhcp === false)
                child("swDhcp").checked = false
            if (data.ip !== undefined)
                setText("staFixedIp", data.ip)
        }
        compare(applyButton().enabled, data.ok)
    }

    function test_3_onlyTheModifiedStationGroupIsSent() {
        open(3, false)
        modify("cbModifySTA")
        setText("staSsid", "club")
        setText("staPass", "dark-sky-1")
        mouseClick(applyButton())
        waitForResult()
        compare(child("resultTitle").text, "Settings written")
        verify(!child("intermediateText").visible)
        verify(!child("reconnectText").visible)
        compare(wifiTestConnection.receivedCount("AT+CWJAP_DEF=\"club\",\"dark-sky-1\""), 1)
        compare(wifiTestConnection.receivedCount("AT+CWSAP_DEF="), 0)
        compare(wifiTestConnection.receivedCount("AT+CWMODE_DEF="), 0)

        // "Next" reads the module again.
        mouseClick(child("nextButton"))
        tryVerify(function () { return !page.hasResult && page.hasCurrent && !page.busy })
        compare(child("staSsid").text, "club")
    }

    function test_4_stationOnlyAsksToRejoinTheStation() {
        open(2, false)
        modify("cbModifyAP")
        child("swAP").checked = false
        modify("cbModifySTA")
        child("swSTA").checked = true
        setText("staSsid", "home")
        setText("staPass", "home-pass-1")
        verify(applyButton().enabled)
        mouseClick(applyButton())
        waitForResult()
        compare(child("resultTitle").text, "Settings written")
        compare(child("reconnectText").text, "Please re-connect Wi-Fi to Station network.")
        // The mount was dropped with the link.
        verify(!wifiTestConnection.hasWifi)
        tryVerify(function () { return !child("nextButton").enabled })

        verify(wifiTestConnection.rejoin(true))
        tryVerify(function () { return child("nextButton").enabled })
        mouseClick(child("nextButton"))
        tryVerify(function () { return !page.hasResult && page.hasCurrent && !page.busy })
        compare(child("connectedVia").text, "Connected via Station network")
        verify(!child("swAP").checked)
    }

    function test_5_readSettingsWaitsForTheLinkAndAnswersTheController() {
        // A failed read leaves no setting; then the link is lost.
        wifiTestConnection.reset(3, false)
        wifiTestConnection.silence("AT+CWMODE_CUR?")
        inj_wifiConfig.enterPage()
        tryVerify(function () { return !inj_wifiConfig.hasCurrentSetting && !inj_wifiConfig.busy })
        wifiTestConnection.drop()

        page = inj_stackView.push("qrc:/Page/WifiConfigPage.qml")
        var read = child("readButton")
        verify(child("busyScreen").visible)
        verify(read.visible)
        verify(!read.enabled)
        var down = HandleController.DOWN
        var sent = wifiTestConnection.receivedCount("")
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, down, 1)
        compare(wifiTestConnection.receivedCount(""), sent)

        // Connecting the mount over Wi-Fi again reads the module (the probe,
        // then the read); that read fails too.
        var probes = wifiTestConnection.receivedCount("AT+CWMODE_CUR?")
        verify(wifiTestConnection.rejoin(false))
        tryVerify(function () {
            return wifiTestConnection.receivedCount("AT+CWMODE_CUR?") >= probes + 2 && !inj_wifiConfig.busy
        })
        tryVerify(function () { return !page.busy })
        verify(!page.hasCurrent)
        verify(read.visible)
        verify(read.enabled)

        // The game controller presses "Read settings", then leaves.
        wifiTestConnection.unsilence("AT+CWMODE_CUR?")
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, down, 1)
        tryVerify(function () { return page.hasCurrent && !page.busy })
        verify(!child("busyScreen").visible)
        page.handleControllerAction(HandleControllerListener.UI_CANCEL, 0, down, 1)
        compare(inj_stackView.depth, 1)
    }
    // A read or write that fails says at which step the module stopped
    // answering; the note goes with the next read that succeeds.
    function test_6_aFailureSaysWhereTheModuleDidNotAnswer() {
        wifiTestConnection.reset(3, true)
        wifiTestConnection.silence("AT+CWMODE_CUR?")
        var before = notified
        page = inj_stackView.push("qrc:/Page/WifiConfigPage.qml")
        tryVerify(function () { return notified >= before + 2 && !page.busy }, 5000, "the read ended")
        var why = child("readFailure")
        verify(why.visible)
        compare(why.text, "The Wi-Fi module did not answer (reading the mode).")
        verify(child("readButton").visible)

        wifiTestConnection.unsilence("AT+CWMODE_CUR?")
        mouseClick(child("readButton"))
        tryVerify(function () { return page.hasCurrent && !page.busy })
        verify(!why.visible)

        // Reached through the station, the access point's write keeps the link:
        // unanswered, it fails.
        wifiTestConnection.silence("AT+CWSAP_DEF=")
        modify("cbModifyAP")
        setText("apSsid", "Scope")
        verify(applyButton().enabled)
        mouseClick(applyButton())
        waitForResult()
        compare(child("resultTitle").text, "Failed to write settings")
        compare(child("resultFailure").text, "The Wi-Fi module did not answer (writing the access point).")
        verify(child("resultFailure").visible)

        // "Next" reads the module and tries the write again, which now goes
        // through.
        wifiTestConnection.unsilence("AT+CWSAP_DEF=")
        mouseClick(child("nextButton"))
        tryVerify(function () { return page.hasResult && page.result.ok && !page.busy }, 5000)
        // The page's bindings follow the same change notice a moment apart.
        tryVerify(function () { return !child("resultFailure").visible }, 2000)
    }
}
