import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// How the application reaches the mount (dual-mode choice, connect at
// launch, kind of link and its settings) and how other programs reach the
// application (the servers' ports). Built anew on every visit; every value
// is written to its settings object as soon as it is changed. Opening the
// page selects the tab of the kind of link in use, and that selection is
// written like any other: a stored kind this build cannot use (read as the
// network) is thereby replaced.
Page {
    id: root

    readonly property var settings: inj_connectSettings
    // The tab bar selects its first tab while it is built; that selection
    // writes nothing.
    property bool built: false

    // Game controller: the dual-mode combo box, the connect-at-launch
    // switch and the tab bar.
    property var focusElements: [connectMode, swCoAL, tabBar]
    property int focusIndex: -1

    // The ranges the link accepts from this page.
    readonly property int minRetries: 1
    readonly property int maxRetries: 100
    readonly property int maxReadTimeoutMs: 5000

    // Index of the first child of `container` (a tab bar or the pane stack)
    // whose connectionType is `type`; -1 when none.
    function indexOfConnectionType(container, type) {
        var items = container.contentChildren !== undefined ? container.contentChildren : container.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].connectionType === type)
                return i
        }
        return -1
    }

    function selectedType() {
        return tabBar.currentItem ? tabBar.currentItem.connectionType : -1
    }

    // Loads the controls from the settings (each time the page becomes
    // active). The link rows follow the settings by themselves.
    function readData2UI() {
        swCoAL.checked = settings.connectAtLaunch
        swFindDevices.checked = settings.searchIP
        fixedIP.text = settings.fixedIP
        tabBar.currentIndex = indexOfConnectionType(tabBar, settings.type)
        var names = settings.foundSerialPorts
        var at = names.indexOf(settings.serialPortName)
        if (at >= 0) {
            serialPort.currentIndex = at
        } else {
            serialPort.currentIndex = -1
            serialPort.editText = settings.serialPortName
        }
        baud.currentIndex = baud.model.indexOf(settings.maxUpgradeBaud)
    }

    function writeSerialPortName() {
        if (settings.serialPortSupported)
            settings.serialPortName = serialPort.editText.trim()
    }

    function setBorder(index, on) {
        if (index >= 0 && index < focusElements.length)
            focusElements[index].hasBorderColor = on
    }

    function stepTab(step) {
        var n = tabBar.count
        if (n === 0)
            return
        tabBar.currentIndex = tabBar.currentIndex < 0 ? (step > 0 ? 0 : n - 1)
                                                      : (tabBar.currentIndex + step + n) % n
    }

    // The next (+1) or previous (-1) dual-mode item, chosen as by the user.
    function stepConnectMode(step) {
        var n = connectMode.count
        var i = connectMode.currentIndex
        connectMode.currentIndex = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n
        settings.dualModeChoice = connectMode.tr_currentValue
    }

    function moveFocus(step) {
        var n = focusElements.length
        if (focusIndex >= 0) {
            focusElements[focusIndex].focus = false
            setBorder(focusIndex, false)
        }
        focusIndex = focusIndex < 0 ? (step > 0 ? 0 : n - 1) : (focusIndex + step + n) % n
        focusElements[focusIndex].forceActiveFocus()
        setBorder(focusIndex, true)
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        var focused = focusIndex >= 0 ? focusElements[focusIndex] : null
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_RIGHT:
            if (focused === tabBar) {
                stepTab(event === HandleControllerListener.UI_LEFT ? -1 : 1)
                return
            }
            moveFocus(event === HandleControllerListener.UI_LEFT ? -1 : 1)
            return
        case HandleControllerListener.UI_UP:
            moveFocus(-1)
            return
        case HandleControllerListener.UI_DOWN:
            moveFocus(1)
            return
        case HandleControllerListener.UI_ADD:
        case HandleControllerListener.UI_MINUS:
            if (focused === connectMode)
                stepConnectMode(event === HandleControllerListener.UI_ADD ? 1 : -1)
            return
        case HandleControllerListener.UI_TAB:
            stepTab(1)
            return
        case HandleControllerListener.UI_OK:
            if (focused === connectMode) {
                stepConnectMode(1)
            } else if (focused === tabBar) {
                stepTab(1)
            } else if (focused === swCoAL) {
                swCoAL.toggle()
                settings.connectAtLaunch = swCoAL.checked
            }
            return
        case HandleControllerListener.UI_CANCEL:
            if (typeof inj_stackView !== "undefined" && inj_stackView)
                inj_stackView.pop()
            return
        }
    }

    StackView.onActivating: {
        inj_mainUIUtil.showHeader.push(false)
        inj_mainUIUtil.showFooter.push(false)
        if (settings.serialPortSupported)
            settings.detectSerialPorts()
        readData2UI()
    }

    StackView.onDeactivating: {
        inj_mainUIUtil.showHeader.pop()
        inj_mainUIUtil.showFooter.pop()
        // A name typed without Return is kept too.
        writeSerialPortName()
    }

    Component.onCompleted: {
        if (settings.bleSupported)
            tabBar.addItem(bleTab.createObject(tabBar))
        if (settings.serialPortSupported)
            tabBar.addItem(serialTab.createObject(tabBar))
        connectMode.tr_setFromValue(settings.dualModeChoice)
        built = true
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !inj_mainUIUtil.headerPopupOpened
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    Connections {
        target: root.settings
        function onFoundSerialPortsChanged() {
            var keep = serialPort.editText
            serialPort.model = root.settings.foundSerialPorts
            serialPort.editText = keep
        }
    }

    component ConnectionTab: UI_TabButton {
        property int connectionType
    }

    Component {
        id: bleTab
        ConnectionTab {
            objectName: "tabBLE"
            //: BLE is Bluetooth LE
            text: qsTr("BLE")
            connectionType: ConnectionType.BLE
        }
    }

    Component {
        id: serialTab
        ConnectionTab { objectName: "tabSerial"; text: qsTr("Serial"); connectionType: ConnectionType.Serial }
    }

    // The link rows of the Network, BLE and Serial panes; every instance
    // shows and writes the same settings.
    component UI_Connection: ColumnLayout {
        id: rows

        // The read time-out of the chosen kind of link.
        function readTimeoutMs() {
            return inj_connectSettings.type === ConnectionType.BLE ? inj_connectSettings.readTimeoutMs_BLE
                                                                   : inj_connectSettings.readTimeoutMs_other
        }

        // Reads the values into the fields (not a field being edited).
        function load() {
            if (!retries.activeFocus)
                retries.text = String(inj_connectSettings.maxRetryCount)
            if (!readTimeout.activeFocus)
                readTimeout.text = String(readTimeoutMs())
        }

        // The typed count, clamped to 1..100, written and shown as stored.
        function finishRetries() {
            var t = retries.text.trim()
            if (t.length > 0 && !isNaN(Number(t)))
                inj_connectSettings.maxRetryCount = Math.min(100, Math.max(1, Math.round(Number(t))))
            retries.text = String(inj_connectSettings.maxRetryCount)
        }

        // Only a time-out the field accepts (0 to 5000 ms) is written, and
        // the field then shows what the link keeps; one typed beyond the
        // limit stays in the field, unwritten.
        function writeReadTimeout() {
            var ms = Number(readTimeout.text)
            if (inj_connectSettings.type === ConnectionType.BLE)
                inj_connectSettings.readTimeoutMs_BLE = ms
            else
                inj_connectSettings.readTimeoutMs_other = ms
            readTimeout.text = String(readTimeoutMs())
        }

        spacing: 0
        Layout.fillWidth: true

        Connections {
            target: inj_connectSettings
            function onValueChanged() { rows.load() }
        }

        UI_Row {
            paramText: qsTr("Resend Tries")

            UI_FineTuning {
                id: retries
                objectName: "retries"
                adjParam: 1
                validator: IntValidator { bottom: 1; top: 100 }
                onShowText: function (val) { retries.text = Math.round(val).toFixed(0) }
                // Every change writes; text still being typed (blank, 0 or
                // above 100) waits for the end of editing.
                onTextChanged: {
                    var v = Number(text.trim())
                    if (text.trim().length > 0 && Number.isInteger(v) && v >= 1 && v <= 100)
                        inj_connectSettings.maxRetryCount = v
                }
                onActiveFocusChanged: if (!activeFocus) rows.finishRetries()
                Keys.onReturnPressed: rows.finishRetries()
                Keys.onEnterPressed: rows.finishRetries()
            }
        }

        UI_Row {
            paramText: qsTr("Read Timeout (ms)")
            paramTextWidth: rows.width / 2

            UI_TextInput {
                id: readTimeout
                objectName: "readTimeout"
                isOnlyNumber: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                validator: IntValidator { bottom: 0; top: 5000 }
                onEditingFinished: rows.writeReadTimeout()
            }
        }

        Component.onCompleted: load()
    }

    // One server's port and whether it runs.
    component ServerSettingRow: ColumnLayout {
        id: serverRow

        property var appServer: null
        property string title
        property bool rowBottomDivider: true

        function load() {
            if (!appServer)
                return
            port.text = String(appServer.listeningPort)
            status.text = statusText(appServer.state)
        }

        function statusText(state) {
            switch (state) {
            case AppServerState.Working:
                return qsTr("Server started")
            case AppServerState.NotWorking:
                return qsTr("Server start failed")
            case AppServerState.MountNotConnected:
                return qsTr("Mount not connected")
            default:
                return ""
            }
        }

        spacing: 0
        Layout.fillWidth: true

        Connections {
            target: serverRow.appServer
            function onValueChanged() { serverRow.load() }
        }

        UI_Row {
            paramText: serverRow.title
            paramTextWidth: serverRow.width - 140
            rowBottomDivider: false

            UI_TextInput {
                id: port
                objectName: "port"
                isOnlyNumber: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                validator: IntValidator { bottom: 0; top: 65535 }
                // Port 0 is no port to listen on.
                onEditingFinished: {
                    var p = Number(text)
                    if (serverRow.appServer && p >= 1 && p <= 65535)
                        serverRow.appServer.setListeningPort(p)
                }
            }
        }

        UI_ListRow {
            Layout.minimumHeight: 0
            rowBottomDivider: serverRow.rowBottomDivider

            Label {
                id: status
                objectName: "status"
                Layout.fillWidth: true
                // Keeps the descenders off the divider below.
                Layout.bottomMargin: 6
                wrapMode: Text.Wrap
                font.pixelSize: 14
                opacity: 0.5
            }
        }

        Component.onCompleted: load()
    }

    header: UI_PageHeader {
        title: qsTr("Connect Settings")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            UI_RowSpace {}

            UI_InfoHeader { title: qsTr("Connection to mount") }

            UI_Row {
                paramText: qsTr("AZ/EQ Mode Mount")
                paramTextWidth: root.width / 2

                UI_TranslatableComboBox {
                    id: connectMode
                    objectName: "connectMode"
                    property bool hasBorderColor: false
                    Layout.fillWidth: true
                    Layout.rightMargin: 10
                    tr_model: [
                        { value: DualModeChoice.PromptMode, text: QT_TR_NOOP("Prompt Mode") },
                        { value: DualModeChoice.UseEQ, text: QT_TR_NOOP("Use EQ") },
                        { value: DualModeChoice.UseAZ, text: QT_TR_NOOP("Use AZ") }
                    ]
                    tr_modelToString: function (item) { return qsTr(item.text) }
                    // The combo box takes its height from its background:
                    // without a height of its own it would be only as high
                    // as its arrow and cut the text's descenders.
                    background: UI_FocusFrame {
                        implicitHeight: 36
                        shown: connectMode.hasBorderColor
                        frameWidth: 2
                    }
                    onActivated: root.settings.dualModeChoice = tr_currentValue
                }
            }

            UI_Row {
                paramText: qsTr("Connect on App Launch")
                paramTextWidth: root.width / 2
                rowBottomDivider: false

                Item { Layout.fillWidth: true }
                UI_Switch {
                    id: swCoAL
                    objectName: "swCoAL"
                    Layout.rightMargin: 10
                    onToggled: root.settings.connectAtLaunch = checked
                }
            }

            UI_RowSpace {}

            TabBar {
                id: tabBar
                objectName: "tabBar"
                property bool hasBorderColor: false
                Layout.fillWidth: true
                Layout.minimumHeight: 50
                onCurrentIndexChanged: {
                    if (root.built && currentItem)
                        root.settings.type = currentItem.connectionType
                }

                ConnectionTab { objectName: "tabEmulator"; text: qsTr("Emulator"); connectionType: ConnectionType.Emulator }
                ConnectionTab { objectName: "tabNetwork"; text: qsTr("Network"); connectionType: ConnectionType.UDP }
            }

            StackLayout {
                id: panes
                Layout.fillWidth: true
                currentIndex: root.indexOfConnectionType(panes, root.selectedType())
                Layout.preferredHeight: currentIndex >= 0 ? children[currentIndex].implicitHeight : 0

                ColumnLayout {
                    objectName: "paneNetwork"
                    property int connectionType: ConnectionType.UDP
                    spacing: 0

                    UI_Connection {}

                    UI_Row {
                        paramText: qsTr("Find Devices")
                        paramTextWidth: root.width / 2
                        Item { Layout.fillWidth: true }
                        UI_Switch {
                            id: swFindDevices
                            objectName: "swFindDevices"
                            Layout.rightMargin: 10
                            onToggled: root.settings.searchIP = checked
                        }
                    }

                    UI_Row {
                        enabled: !swFindDevices.checked
                        paramText: qsTr("Fixed IP")
                        paramTextWidth: root.width / 2
                        UI_TextInput {
                            id: fixedIP
                            objectName: "fixedIP"
                            hasCloseBtn: true
                            isOnlyNumber: true
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            validator: RegularExpressionValidator {
                                regularExpression: /^((?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\.){0,3}(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])$/
                            }
                            onEditingFinished: root.settings.fixedIP = text
                        }
                    }
                }

                ColumnLayout {
                    objectName: "paneBLE"
                    property int connectionType: ConnectionType.BLE
                    spacing: 0

                    UI_Connection {}
                }

                Item {
                    objectName: "paneEmulator"
                    property int connectionType: ConnectionType.Emulator
                    implicitHeight: 0
                }

                ColumnLayout {
                    objectName: "paneSerial"
                    property int connectionType: ConnectionType.Serial
                    spacing: 0

                    UI_Connection {}

                    UI_Row {
                        visible: root.settings.serialPortNeedsPortName
                        paramText: qsTr("Serial Port")
                        paramTextWidth: root.width / 2
                        UI_ComboBox {
                            id: serialPort
                            objectName: "serialPort"
                            Layout.fillWidth: true
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            editable: true
                            Material.foreground: inj_nightManager.isNight ? Material.color(Material.Red) : "#dd000000"
                            Component.onCompleted: {
                                model = root.settings.foundSerialPorts
                                contentItem.selectByMouse = true
                            }
                        }
                    }

                    // An empty list says so; a port's name can still be typed.
                    Label {
                        objectName: "noSerialPorts"
                        Layout.fillWidth: true
                        Layout.leftMargin: 10
                        Layout.rightMargin: 10
                        visible: root.settings.serialPortNeedsPortName && serialPort.count === 0
                        topPadding: 6
                        bottomPadding: 10
                        text: qsTr("No serial ports found")
                        wrapMode: Text.Wrap
                        opacity: 0.8
                    }

                    UI_Row {
                        paramText: qsTr("Max upgrade baud")
                        paramTextWidth: root.width / 2
                        UI_ComboBox {
                            id: baud
                            objectName: "baud"
                            Layout.fillWidth: true
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            model: [9600, 115200, 921600]
                            Material.foreground: inj_nightManager.isNight ? Material.color(Material.Red) : "#dd000000"
                            onActivated: function (index) { root.settings.maxUpgradeBaud = model[index] }
                        }
                    }
                }
            }

            UI_RowSpace {}

            UI_InfoHeader { title: qsTr("Connection to this app") }

            ServerSettingRow {
                objectName: "mzaRow"
                title: qsTr("Mirazon App protocol port (TCP/UDP)")
                appServer: typeof inj_mzaServer !== "undefined" ? inj_mzaServer : null
            }
            ServerSettingRow {
                objectName: "mcpRow"
                title: qsTr("Mirazon Communication Protocol port (TCP)")
                appServer: typeof inj_mcpServer !== "undefined" ? inj_mcpServer : null
            }
            ServerSettingRow {
                objectName: "stellariumRow"
                title: qsTr("Stellarium protocol port (TCP)")
                appServer: typeof inj_stellariumServer !== "undefined" ? inj_stellariumServer : null
                rowBottomDivider: false
            }
        }

        UI_FocusFrame {
            x: tabBar.x
            y: tabBar.y
            width: tabBar.width
            height: tabBar.height
            shown: tabBar.hasBorderColor
        }
    }
}
