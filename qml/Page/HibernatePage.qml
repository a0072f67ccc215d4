import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// Hibernate: the mount's state is saved in the application before the
// mount is switched off, so that the next connection knows where it points
// without a new alignment.
UI_ControllerPage {
    id: root

    readonly property bool parked: connected && mount.parked

    focusControls: [currentButton, homeButton]

    Connections {
        target: root.mount
        ignoreUnknownSignals: true
        function onParkChanged() {
            if (root.mount.parked)
                savedDialog.open()
        }
    }

    Dialog {
        id: savedDialog
        objectName: "savedDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 40 : 340, 340)
        modal: true
        Overlay.modal: UI_ModalDim {}
        background: UI_PopupBackground { control: savedDialog }
        title: qsTr("Mount")
        standardButtons: Dialog.Ok
        onAboutToShow: {
            if (typeof inj_nightManager !== "undefined" && inj_nightManager.setUI_toItem)
                inj_nightManager.setUI_toItem(savedDialog)
        }
        Label {
            width: savedDialog.availableWidth
            wrapMode: Text.Wrap
            text: qsTr("Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.")
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        spacing: 12

        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            Layout.topMargin: 10
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
            text: root.parked ? qsTr("Hibernate data saved") : qsTr("No hibernate data")
        }

        UI_Button {
            id: currentButton
            objectName: "currentButton"
            Layout.fillWidth: true
            text: qsTr("At current position")
            enabled: root.connected && !root.parked
            onClicked: root.mount.parkAsync(false)
        }

        UI_Button {
            id: homeButton
            objectName: "homeButton"
            Layout.fillWidth: true
            text: qsTr("At home position")
            enabled: root.connected && !root.parked
            onClicked: root.mount.parkAsync(true)
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            opacity: 0.8
            text: qsTr("Hibernate saves the state of the mount to the app before you turn the mount off.") + "\n"
                  + qsTr("You can optionally move the mount to its home position before hibernating.")
        }
    }
}
