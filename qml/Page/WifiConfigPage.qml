import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The mount's Wi-Fi module: its access point and station as last read, the
// user's changes to either, and the write that applies them. Three layers:
// the input screen; over it, while the module is being read or written or
// has not been read, a busy indicator or the "Read settings" button; over
// both, after a write, its result and the "Next" button that resumes a
// write cut by a reconnection or reads the module again.
Page {
    id: root

    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property var wifiConfig: typeof inj_wifiConfig !== "undefined" ? inj_wifiConfig : null
    readonly property bool hasWifi: !!mountConnection && mountConnection.hasWifi

    // What the configuration shows, as of its last stateChanged().
    readonly property bool busy: !!wifiConfig && wifiConfig.busy
    readonly property var current: wifiConfig ? wifiConfig.currentSetting : undefined
    readonly property var result: wifiConfig ? wifiConfig.lastWriteResult : undefined
    readonly property bool hasCurrent: current !== undefined && current !== null
    readonly property bool hasResult: result !== undefined && result !== null
    readonly property var failure: wifiConfig ? wifiConfig.lastFailure : undefined
    readonly property bool hasFailure: failure !== undefined && failure !== null

    readonly property bool active: StackView.status === StackView.Active
    readonly property bool shouldEnter: active && hasWifi
    onShouldEnterChanged: if (shouldEnter && wifiConfig) wifiConfig.enterPage()

    // The security choices in the module's numbering.
    readonly property var securityChoices: [
        { value: WifiSec.Open, text: QT_TR_NOOP("Open") },
        { value: WifiSec.WPA_PSK, text: QT_TR_NOOP("WPA PSK") },
        { value: WifiSec.WPA2_PSK, text: QT_TR_NOOP("WPA2 PSK") },
        { value: WifiSec.WPA_WPA2_PSK, text: QT_TR_NOOP("WPA/WPA2 PSK") }
    ]

    function ssidValid(text) {
        return text.length >= WMLimit.SsidMin && text.length <= WMLimit.SsidMax
    }

    function apPassValid(text) {
        return text.length >= WMLimit.PassMin && text.length <= WMLimit.PassMax
    }

    function channelValid(text) {
        if (!/^[0-9]+$/.test(text))
            return false
        var c = parseInt(text, 10)
        return c >= 1 && c <= 14
    }

    // Four dot-separated decimal numbers of one to three digits, each 0 to 255.
    function ipValid(text) {
        if (text.length > WMLimit.IPMax)
            return false
        var m = /^([0-9]{1,3})\.([0-9]{1,3})\.([0-9]{1,3})\.([0-9]{1,3})$/.exec(text)
        if (!m)
            return false
        for (var i = 1; i <= 4; ++i) {
            if (parseInt(m[i], 10) > 255)
                return false
        }
        return true
    }

    readonly property bool apOpen: apSecurity.tr_currentValue === WifiSec.Open
    readonly property bool apInputValid: ssidValid(apSsid.text) && apSecurity.currentIndex >= 0
                                         && (apOpen || apPassValid(apPass.text)) && channelValid(apChannel.text)
    readonly property bool staInputValid: ssidValid(staSsid.text) && staPass.text.length <= WMLimit.PassMax
                                          && (swDhcp.checked || ipValid(staFixedIp.text))
    readonly property bool inputValid: (cbModifyAP.checked || cbModifySTA.checked)
                                       && (swAP.checked || swSTA.checked)
                                       && (!(cbModifyAP.checked && swAP.checked) || apInputValid)
                                       && (!(cbModifySTA.checked && swSTA.checked) || staInputValid)
    readonly property bool canApply: !busy && hasCurrent && inputValid

    function part(setting, name) {
        var p = setting ? setting[name] : undefined
        return p === undefined || p === null ? undefined : p
    }

    // The configuration's setting right now: a handler of stateChanged() may
    // run before the bindings that follow the same signal.
    function readNow() {
        var s = wifiConfig ? wifiConfig.currentSetting : undefined
        return s === undefined || s === null ? undefined : s
    }

    function fillAP() {
        var s = readNow()
        var ap = part(s, "ap")
        swAP.checked = !!s && (s.mode === WifiMode.Both || s.mode === WifiMode.AP)
        apSsid.text = ap ? ap.ssid : ""
        apSecurity.tr_setFromValue(ap ? ap.wifiSec : undefined)
        apPass.text = ap ? ap.pass : ""
        apChannel.text = ap ? String(ap.channel) : ""
    }

    function fillSTA() {
        var s = readNow()
        var sta = part(s, "sta")
        swSTA.checked = !!s && (s.mode === WifiMode.Both || s.mode === WifiMode.STA)
        staSsid.text = sta ? sta.ssid : ""
        staPass.text = ""
        swDhcp.checked = !sta || sta.fixedIp.length === 0
        staFixedIp.text = sta ? sta.fixedIp : ""
    }

    // Shows the module's setting as read, nothing being modified.
    function fillFromCurrent() {
        cbModifyAP.checked = false
        cbModifySTA.checked = false
        fillAP()
        fillSTA()
    }

    // The setting the input asks for; a group not being modified sends no
    // part, so that the module keeps it.
    function wantedSetting() {
        var s = wifiConfig.newWifiSetting()
        s.mode = swAP.checked && swSTA.checked ? WifiMode.Both : (swAP.checked ? WifiMode.AP : WifiMode.STA)
        if (cbModifyAP.checked && swAP.checked) {
            var ap = wifiConfig.newWifiAPSetting()
            ap.ssid = apSsid.text
            ap.wifiSec = apSecurity.tr_currentValue
            ap.pass = apOpen ? "" : apPass.text
            ap.channel = parseInt(apChannel.text, 10)
            s.ap = ap
        }
        if (cbModifySTA.checked && swSTA.checked) {
            var sta = wifiConfig.newWifiSTASetting()
            sta.ssid = staSsid.text
            sta.pass = staPass.text
            sta.fixedIp = swDhcp.checked ? "" : staFixedIp.text
            s.sta = sta
        }
        return s
    }

    function apply() {
        if (canApply)
            wifiConfig.writeAsync(wantedSetting())
    }

    // What the module did at the step where the last read or write failed.
    function failureText(f) {
        if (!f)
            return ""
        var step
        switch (f.step) {
        case WMFailStep.ReadMode: step = qsTr("reading the mode"); break
        case WMFailStep.ReadAP: step = qsTr("reading the access point"); break
        case WMFailStep.ReadSTA: step = qsTr("reading the station"); break
        case WMFailStep.WriteMode: step = qsTr("writing the mode"); break
        case WMFailStep.WriteAP: step = qsTr("writing the access point"); break
        case WMFailStep.WriteSTACredentials: step = qsTr("writing the station's network"); break
        default: step = qsTr("writing the station's address"); break
        }
        return f.answered ? qsTr("The Wi-Fi module gave no usable answer (%1).").arg(step)
                          : qsTr("The Wi-Fi module did not answer (%1).").arg(step)
    }

    function networkName(mode) {
        return mode === WifiMode.AP ? qsTr("Access Point") : qsTr("Station")
    }

    function connectedViaText() {
        if (!hasCurrent)
            return ""
        var state = current.state
        return qsTr("Connected via %1 network")
            .arg(state === WMState.SD || state === WMState.SS ? qsTr("Station") : qsTr("Access Point"))
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        switch (event) {
        case HandleControllerListener.UI_OK:
            if (readButton.visible && readButton.enabled)
                readButton.clicked()
            return
        case HandleControllerListener.UI_CANCEL:
            inj_stackView.pop()
            return
        }
    }

    StackView.onActivating: {
        inj_mainUIUtil.showHeader.push(false)
        inj_mainUIUtil.showFooter.push(false)
    }

    StackView.onDeactivating: {
        inj_mainUIUtil.showHeader.pop()
        inj_mainUIUtil.showFooter.pop()
    }

    Component.onCompleted: fillFromCurrent()

    Connections {
        target: root.wifiConfig
        function onStateChanged() { root.fillFromCurrent() }
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !inj_mainUIUtil.headerPopupOpened
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    header: UI_PageHeader {
        title: qsTr("WiFi Network")
        actions: ToolButton {
            id: applyButton
            objectName: "applyButton"
            text: qsTr("Apply")
            enabled: root.canApply
            onClicked: root.apply()

            UI_NightDisabledInk { control: applyButton }
        }
    }

    // A value shown without being edited.
    component ValueLabel: Label {
        Layout.fillWidth: true
        Layout.rightMargin: 10
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        enabled: false
    }

    // An edited text of a group; ends at `limit` characters.
    component GroupInput: UI_TextInput {
        property int limit: 32767
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        maximumLength: limit
    }

    Flickable {
        id: inputScreen
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            Label {
                objectName: "connectedVia"
                Layout.fillWidth: true
                Layout.margins: 10
                wrapMode: Text.Wrap
                text: root.connectedViaText()
            }

            UI_InfoHeader { title: qsTr("Access Point") }

            UI_Row {
                paramText: qsTr("Modify Access Point")
                CheckBox {
                    id: cbModifyAP
                    objectName: "cbModifyAP"
                    Layout.rightMargin: 10
                    onToggled: if (!checked) root.fillAP()
                }
            }

            UI_Row {
                paramText: qsTr("Access Point Mode")
                ValueLabel {
                    visible: !cbModifyAP.checked
                    text: swAP.checked ? qsTr("Enabled") : qsTr("Disabled")
                }
                UI_Switch {
                    id: swAP
                    objectName: "swAP"
                    visible: cbModifyAP.checked
                    Layout.rightMargin: 10
                }
            }

            UI_Button {
                objectName: "readDefaultAP"
                Layout.alignment: Qt.AlignHCenter
                visible: cbModifyAP.checked && swAP.checked && root.hasCurrent && root.part(root.current, "ap") === undefined
                enabled: !root.busy
                text: qsTr("Read default AP settings")
                onClicked: root.wifiConfig.writeWifiBothAndReadAsync()
            }

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                enabled: swAP.checked

                UI_Row {
                    paramText: qsTr("SSID")
                    paramTextWidth: root.width / 3
                    ValueLabel { visible: !cbModifyAP.checked; text: apSsid.text }
                    GroupInput {
                        id: apSsid
                        objectName: "apSsid"
                        visible: cbModifyAP.checked
                        limit: WMLimit.SsidMax
                    }
                }

                UI_Row {
                    paramText: qsTr("Security")
                    paramTextWidth: root.width / 3
                    ValueLabel { visible: !cbModifyAP.checked; text: apSecurity.displayText }
                    UI_TranslatableComboBox {
                        id: apSecurity
                        objectName: "apSecurity"
                        visible: cbModifyAP.checked
                        Layout.fillWidth: true
                        Layout.rightMargin: 10
                        tr_model: root.securityChoices
                        tr_modelToString: function (item) { return qsTr(item.text) }
                    }
                }

                UI_Row {
                    visible: !root.apOpen
                    paramText: qsTr("Password")
                    paramTextWidth: root.width / 3
                    ValueLabel { visible: !cbModifyAP.checked; text: "\u2022".repeat(Math.min(apPass.text.length, 8)) }
                    GroupInput {
                        id: apPass
                        objectName: "apPass"
                        visible: cbModifyAP.checked
                        limit: WMLimit.PassMax
                        echoMode: TextInput.PasswordEchoOnEdit
                    }
                }

                UI_Row {
                    paramText: qsTr("Channel")
                    paramTextWidth: root.width / 3
                    ValueLabel { visible: !cbModifyAP.checked; text: apChannel.text }
                    GroupInput {
                        id: apChannel
                        objectName: "apChannel"
                        visible: cbModifyAP.checked
                        isOnlyNumber: true
                        validator: IntValidator { bottom: 1; top: 14 }
                    }
                }
            }

            UI_RowSpace {}

            UI_InfoHeader { title: qsTr("Station") }

            UI_Row {
                paramText: qsTr("Modify Station")
                CheckBox {
                    id: cbModifySTA
                    objectName: "cbModifySTA"
                    Layout.rightMargin: 10
                    onToggled: if (!checked) root.fillSTA()
                }
            }

            UI_Row {
                paramText: qsTr("Station Mode")
                ValueLabel {
                    visible: !cbModifySTA.checked
                    text: swSTA.checked ? qsTr("Enabled") : qsTr("Disabled")
                }
                UI_Switch {
                    id: swSTA
                    objectName: "swSTA"
                    visible: cbModifySTA.checked
                    Layout.rightMargin: 10
                }
            }

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                enabled: swSTA.checked

                UI_Row {
                    paramText: qsTr("SSID")
                    paramTextWidth: root.width / 3
                    ValueLabel { visible: !cbModifySTA.checked; text: staSsid.text }
                    GroupInput {
                        id: staSsid
                        objectName: "staSsid"
                        visible: cbModifySTA.checked
                        limit: WMLimit.SsidMax
                    }
                }

                UI_Row {
                    paramText: qsTr("Password")
                    paramTextWidth: root.width / 3
                    // The module never reports the station's password.
                    ValueLabel { visible: !cbModifySTA.checked; text: qsTr("(Unavailable)") }
                    GroupInput {
                        id: staPass
                        objectName: "staPass"
                        visible: cbModifySTA.checked
                        limit: WMLimit.PassMax
                        echoMode: TextInput.PasswordEchoOnEdit
                    }
                }

                Label {
                    Layout.fillWidth: true
                    Layout.margins: 10
                    wrapMode: Text.Wrap
                    opacity: 0.6
                    text: qsTr("Both SSID and Password are case-sensitive")
                }

                UI_Row {
                    paramText: qsTr("Use DHCP")
                    ValueLabel {
                        visible: !cbModifySTA.checked
                        text: swDhcp.checked ? qsTr("Enabled") : qsTr("Disabled")
                    }
                    UI_Switch {
                        id: swDhcp
                        objectName: "swDhcp"
                        visible: cbModifySTA.checked
                        Layout.rightMargin: 10
                    }
                }

                UI_Row {
                    visible: !swDhcp.checked
                    paramText: qsTr("Fixed IP")
                    paramTextWidth: root.width / 3
                    ValueLabel { visible: !cbModifySTA.checked; text: staFixedIp.text }
                    GroupInput {
                        id: staFixedIp
                        objectName: "staFixedIp"
                        visible: cbModifySTA.checked
                        isOnlyNumber: true
                        limit: WMLimit.IPMax
                    }
                }
            }
        }
    }

    // Over the input while the module is busy or has not been read.
    Rectangle {
        objectName: "busyScreen"
        anchors.fill: parent
        visible: root.busy || !root.hasCurrent
        color: inj_nightManager.isNight ? "black" : "white"

        // Keeps taps off the input beneath.
        MouseArea { anchors.fill: parent }

        UI_BusyIndicator {
            anchors.centerIn: parent
            running: root.busy
            visible: root.busy
        }

        // Why the last read failed, above the button that tries again.
        Label {
            objectName: "readFailure"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: readButton.top
            anchors.margins: 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: !root.busy && root.hasFailure
            text: visible ? root.failureText(root.failure) : ""
        }

        UI_Button {
            id: readButton
            objectName: "readButton"
            anchors.centerIn: parent
            visible: !root.busy
            enabled: root.hasWifi
            text: qsTr("Read settings")
            onClicked: root.wifiConfig.proceedNextAsync()
        }
    }

    // Over both after a write.
    Rectangle {
        objectName: "resultScreen"
        anchors.fill: parent
        visible: root.hasResult
        color: inj_nightManager.isNight ? "black" : "white"

        MouseArea { anchors.fill: parent }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 16

            Label {
                objectName: "resultTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 18
                text: !root.hasResult ? "" : (root.result.ok ? qsTr("Settings written") : qsTr("Failed to write settings"))
            }

            Label {
                objectName: "resultFailure"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: root.hasResult && !root.busy && root.hasFailure
                text: visible ? root.failureText(root.failure) : ""
            }

            Label {
                objectName: "intermediateText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: root.hasResult && root.result.ok && !root.result.allDone
                text: qsTr("Intermediate Wi-Fi setting written.")
            }

            Label {
                objectName: "reconnectText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: root.hasResult && root.result.needConnect !== undefined
                text: !visible ? "" : qsTr("Please re-connect Wi-Fi to %1 network.").arg(root.networkName(root.result.needConnect))
            }

            UI_BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: root.busy
                visible: root.busy
            }

            UI_Button {
                objectName: "nextButton"
                Layout.alignment: Qt.AlignHCenter
                enabled: root.hasWifi
                text: qsTr("Next")
                onClicked: root.wifiConfig.proceedNextAsync()
            }
        }
    }
}
