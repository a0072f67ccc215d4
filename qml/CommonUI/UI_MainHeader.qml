import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../Script/AppUI.js" as AppUI
import "../Script/NightInk.js" as NightInk

// The main window's header: the hidden test button (home page only) or the
// back button, the session button, the information button or the catalogue
// menu's button, and the mount's status icon. It holds the header's
// pop-ups, starts the connect-at-launch session and takes the game
// controller's header keys. Menus and pages ignore game-controller input
// while its connect or mount-mode pop-up is open.
ToolBar {
    id: root

    readonly property bool popupConnectOpened: !!connectPopup.item && connectPopup.item.opened
    readonly property bool popupMountmodeOpened: popupMountMode.opened
    readonly property bool popupFilterOpened: !!filterPopup.item && filterPopup.item.opened
    // Set while a dialog that must be answered is open (pushed on
    // inj_mainUIUtil.disableCloseAction): the controller's Cancel then does
    // not leave the page.
    property bool disableCloseAction: !!inj_mainUIUtil.disableCloseAction.value

    // Clicks on the hidden button before it reads "Test"; each click after
    // that opens the developer settings.
    readonly property int testClicksNeeded: 5
    property int testClicks: 0

    // The connected mount, or null.
    readonly property var mount: typeof inj_mountConnection !== "undefined" && inj_mountConnection
                                 ? inj_mountConnection.mount : null
    readonly property bool connected: !!mount
    readonly property var connectable: typeof inj_iConnectable !== "undefined" ? inj_iConnectable : null
    // A Disconnect lets the mount go: the mount has left the pages, but the
    // session's dialog, which covers the window, still says so, and a press
    // here would only close it. The header offers Connect once the session
    // has ended.
    readonly property bool disconnecting: !!connectable && !!connectable.disconnecting
    readonly property bool catalogMenuShown: !!inj_mainUIUtil.showCatalogMenu.value
    readonly property var catalogSettings: typeof inj_catalogSettings !== "undefined" ? inj_catalogSettings : null
    readonly property bool filtered: !!catalogSettings && (catalogSettings.enableVmagFilter
                                                          || catalogSettings.enableAltRangeViewFilter)

    // The developer settings, made once at first use and kept hidden while
    // not shown.
    property Item developerPage: null

    function sessionText() {
        if (!connected)
            return disconnecting ? qsTranslate("mount", "Disconnecting") : qsTr("Connect")
        if (mount.mountMode === MountMode.AZ)
            return qsTr("Alt-Az Mode")
        if (mount.mountMode === MountMode.EQ)
            return qsTr("Equatorial Mode")
        return "?"
    }

    function startSession() {
        if (connectable)
            connectable.startSession()
    }

    function clickTestButton() {
        if (testClicks < testClicksNeeded) {
            ++testClicks
            return
        }
        if (!developerPage)
            developerPage = Qt.createComponent("qrc:/Page/DevSettingPage.qml").createObject(null, { visible: false })
        AppUI.stackView_ensureShow(inj_stackView, developerPage)
    }

    function showInformation() {
        if (typeof inj_generalInfoPage !== "undefined" && inj_generalInfoPage)
            inj_stackView.ensureShow(inj_generalInfoPage)
    }

    function showTracking() {
        if (typeof inj_trackingPage !== "undefined" && inj_trackingPage)
            inj_stackView.ensureShow(inj_trackingPage)
    }

    function openFilter() {
        if (filterPopup.item)
            filterPopup.item.open()
    }

    // The connect pop-up's device list, as the controller steps through it.
    function stepDevice(step) {
        var popup = connectPopup.item
        var devices = connectable ? connectable.devicesList : null
        if (!popup || !devices || devices.length === 0 || connectable.busy)
            return
        var n = devices.length
        popup.deviceIndex = popup.deviceIndex < 0 ? (step > 0 ? 0 : n - 1) : (popup.deviceIndex + step + n) % n
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        if (popupConnectOpened) {
            switch (event) {
            case HandleControllerListener.UI_DOWN:
            case HandleControllerListener.UI_ADD:
                stepDevice(1)
                return
            case HandleControllerListener.UI_UP:
            case HandleControllerListener.UI_MINUS:
                stepDevice(-1)
                return
            case HandleControllerListener.UI_OK:
                if (!connectable || connectable.busy)
                    return
                var devices = connectable.devicesList
                var index = connectPopup.item.deviceIndex
                if (!connected && devices && devices.length > 0 && index >= 0)
                    connectable.selectDevice(index)
                else
                    connectable.startNextAction()
                return
            case HandleControllerListener.UI_CANCEL:
                connectPopup.item.close()
                return
            }
            return
        }
        if (popupMountmodeOpened || popupFilterOpened) {
            if (event === HandleControllerListener.UI_CANCEL) {
                if (popupMountmodeOpened)
                    popupMountMode.close()
                else
                    filterPopup.item.close()
            }
            return
        }
        // The Go-To progress pop-up takes the controller while it shows.
        if (typeof inj_popupGoTo !== "undefined" && inj_popupGoTo && inj_popupGoTo.opened)
            return
        switch (event) {
        case HandleControllerListener.MOUNT_CONNECT:
            sessionButton.clicked()
            return
        case HandleControllerListener.UI_INFORMATION:
            if (infoButton.visible)
                infoButton.clicked()
            else if (catalogButton.visible)
                catalogButton.clicked()
            return
        case HandleControllerListener.UI_TRACKING:
            statusButton.clicked()
            return
        case HandleControllerListener.UI_CANCEL:
            if (backButton.visible && !disableCloseAction)
                backButton.clicked()
            return
        }
    }

    // Red on the night's dark brown, like every other text at night.
    Material.foreground: inj_nightManager.isNight ? "red" : "#dd000000"

    background: Rectangle {
        implicitHeight: 48
        color: inj_nightManager.isNight ? Qt.darker(Qt.darker(Material.color(Material.Brown))) : "#00c566"
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Left: the hidden test button at home, the back button elsewhere;
        // both take the same room so the session button stays centred.
        Item {
            Layout.preferredWidth: 64
            Layout.fillHeight: true

            ToolButton {
                id: testButton
                objectName: "testButton"
                anchors.fill: parent
                visible: inj_stackView.depth < 2
                flat: true
                text: root.testClicks >= root.testClicksNeeded ? "Test" : ""
                background: Item {}
                onClicked: root.clickTestButton()
            }

            ToolButton {
                id: backButton
                objectName: "backButton"
                anchors.fill: parent
                visible: inj_stackView.depth >= 2
                text: "\u2190"
                font.pixelSize: 22
                onClicked: inj_stackView.pop()
            }
        }

        Item { Layout.fillWidth: true }

        Button {
            id: sessionButton
            objectName: "sessionButton"
            Layout.preferredWidth: 120
            Layout.preferredHeight: 35
            Layout.alignment: Qt.AlignVCenter
            topInset: 0
            bottomInset: 0
            padding: 0
            text: root.sessionText()
            font.capitalization: Font.MixedCase
            font.pixelSize: 14
            onClicked: root.startSession()

            // The mount's mode is what the user reads here: a long name
            // wraps and shrinks within the button instead of being elided.
            contentItem: UI_FitText {
                fitText: sessionButton.text
                font: sessionButton.font
                minimumPixelSize: 8
                leftPadding: 4
                rightPadding: 4
                color: sessionButton.enabled ? sessionButton.Material.foreground
                                             : NightInk.disabled(sessionButton.Material.hintTextColor)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Item { Layout.fillWidth: true }

        // Right: the information button or, on catalogue pages, the filter
        // button; then the mount's status.
        ToolButton {
            id: infoButton
            objectName: "infoButton"
            visible: !root.catalogMenuShown
            Layout.preferredWidth: 48
            onClicked: root.showInformation()

            // An "i" in a ring.
            contentItem: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    radius: 11
                    color: "transparent"
                    border.width: 2
                    border.color: infoButton.Material.foreground
                    Label {
                        anchors.centerIn: parent
                        text: "i"
                        font.bold: true
                        font.pixelSize: 15
                        color: infoButton.Material.foreground
                    }
                }
            }
        }

        ToolButton {
            id: catalogButton
            objectName: "catalogButton"
            visible: root.catalogMenuShown
            Layout.preferredWidth: 48
            onClicked: root.openFilter()

            // A funnel, filled while a view filter hides objects.
            contentItem: UI_FunnelIcon {
                objectName: "funnel"
                filled: root.filtered
                ink: catalogButton.Material.foreground
            }
        }

        ToolButton {
            id: statusButton
            objectName: "statusButton"
            Layout.preferredWidth: 48
            onClicked: root.showTracking()

            contentItem: Loader {
                // The mount's status icon, where the build has it.
                readonly property string url: "qrc:/CommonUI/MountStatusIcon.qml"
                source: PageFiles.exists(url) ? url : ""
            }
        }
    }

    Loader {
        id: connectPopup
        readonly property string url: "qrc:/CommonUI/PopupConnect.qml"
        source: PageFiles.exists(url) ? url : ""
    }

    Loader {
        id: filterPopup
        readonly property string url: "qrc:/CommonUI/PopupFilter.qml"
        source: PageFiles.exists(url) ? url : ""
    }

    PopupMountMode {
        id: popupMountMode
        parent: Overlay.overlay
    }

    PopupLoadParkData {
        id: popupLoadParkData
        parent: Overlay.overlay
    }

    // Connect at launch: once, shortly after the window is up.
    Timer {
        id: connectAtLaunch
        interval: 100
        running: true
        repeat: false
        onTriggered: {
            if (typeof inj_connectSettings !== "undefined" && inj_connectSettings.connectAtLaunch)
                root.startSession()
        }
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }
}
