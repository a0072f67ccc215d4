import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon

// The connect session's dialog ("inj_iConnectable"): its state, the devices
// found (when the link offers a choice) and the next step. It opens when a
// session starts and closes when it is done; closing it any other way
// cancels the session. The header steps through the devices with the game
// controller (`deviceIndex`).
Dialog {
    id: root

    readonly property var connectable: typeof inj_iConnectable !== "undefined" ? inj_iConnectable : null
    readonly property var devices: connectable ? connectable.devicesList : undefined
    readonly property bool hasDeviceList: devices !== undefined && devices !== null
    readonly property bool busy: !connectable || !!connectable.busy
    property alias deviceIndex: deviceList.currentIndex
    // Set while the dialog closes because the session is done.
    property bool closingProgrammatically: false

    readonly property bool night: typeof inj_nightManager !== "undefined" && inj_nightManager.isNight

    // A text of the session, translated in the context of the mount layer.
    function sessionText(name) {
        var t = connectable ? connectable[name] : undefined
        return t ? qsTranslate("mount", t) : ""
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Gone at once when it closes: a modal pop-up takes every press outside
    // it until its closing fade has ended, and the header beneath reads
    // "Connect" as soon as the session has ended; a press there is the
    // header's at once.
    exit: null

    onAboutToShow: {
        closingProgrammatically = false
        if (typeof inj_nightManager !== "undefined" && inj_nightManager.setUI_toItem)
            inj_nightManager.setUI_toItem(root)
    }
    onClosed: {
        if (!closingProgrammatically && connectable)
            connectable.cancelSession()
        closingProgrammatically = false
    }

    Connections {
        target: root.connectable
        ignoreUnknownSignals: true
        function onSessionStarted() {
            root.deviceIndex = -1
            root.open()
        }
        function onSessionDone() {
            if (!root.opened && !root.visible)
                return
            root.closingProgrammatically = true
            root.close()
        }
    }

    contentItem: ColumnLayout {
        spacing: 8

        Label {
            objectName: "statusText"
            // The dialog's content is 220 wide.
            Layout.preferredWidth: 220
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pointSize: 22
            text: root.sessionText("statusText")
        }

        Label {
            objectName: "statusDetailText"
            Layout.fillWidth: true
            Layout.maximumWidth: 220
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text.length > 0
            text: root.sessionText("statusDetailText")
        }

        Rectangle {
            objectName: "deviceFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            visible: root.hasDeviceList
            color: root.night ? "black" : "white"
            border.width: 1
            border.color: root.night ? "red" : "grey"

            ListView {
                id: deviceList
                objectName: "deviceList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                currentIndex: -1
                model: root.hasDeviceList ? root.devices : []
                highlightMoveDuration: 0
                highlight: Rectangle { color: "#40808080" }
                boundsBehavior: Flickable.StopAtBounds

                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    height: 44
                    text: modelData.title !== undefined ? modelData.title : String(modelData)
                    enabled: !root.busy
                    background: null
                    onClicked: {
                        deviceList.currentIndex = index
                        root.connectable.selectDevice(index)
                    }
                }
            }

            Label {
                objectName: "noDevice"
                anchors.centerIn: parent
                visible: root.hasDeviceList && deviceList.count === 0
                text: qsTr("No Device Found")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // Two buttons share 220 pixels: the session's longer texts
            // ("Disconnect") fit only without capitals and wide padding.
            UI_Button {
                objectName: "nextButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.capitalization: Font.MixedCase
                leftPadding: 6
                rightPadding: 6
                enabled: !root.busy
                text: root.sessionText("nextActionText")
                onClicked: root.connectable.startNextAction()
            }
            UI_Button {
                objectName: "cancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.capitalization: Font.MixedCase
                leftPadding: 6
                rightPadding: 6
                enabled: !root.busy
                text: qsTr("Cancel")
                onClicked: root.connectable.cancelSession()
            }
        }
    }
}
