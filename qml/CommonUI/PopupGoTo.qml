import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The running Go-To ("inj_popupGoTo"): it opens when a Go-To starts and
// closes when it ends; only a Go-To that arrived gives the arrival alert.
// Cancel stops the mount; the cancelled Go-To gives no alert, the next one
// alerts again. While the mount does not answer it says so in place of the
// distance, which would not move.
Dialog {
    id: root

    // Start-up hands the status over; without it the pop-up never opens.
    readonly property var status: typeof inj_gotoStatus !== "undefined" ? inj_gotoStatus : null
    readonly property bool done: !status || status.done
    // The Go-To being shown was cancelled by the user.
    property bool cancelled: false
    readonly property bool notAnswering: !!status && status.answering === false

    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 40, 360) : 320
    title: qsTr("Go To")

    onDoneChanged: {
        if (!done) {
            cancelled = false
            open()
        } else {
            close()
        }
    }

    Component.onCompleted: {
        if (!done)
            open()
    }

    Connections {
        target: root.status
        ignoreUnknownSignals: true
        function onGoToEnded(arrived) {
            if (arrived && !root.cancelled && typeof inj_uiSetting !== "undefined")
                inj_uiSetting.platformAlert()
            root.cancelled = false
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "targetName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: !root.status ? "" : root.status.targetName
            font.pixelSize: 20
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "targetPosition1"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: !root.status ? "" : root.status.targetPosition1
            font.family: "monospace"
        }
        Label {
            objectName: "targetPosition2"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: !root.status ? "" : root.status.targetPosition2
            font.family: "monospace"
        }
        Label {
            objectName: "remainingAngle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: !root.notAnswering
            text: !root.status ? "" : root.status.remainingAngle
            font.pixelSize: 40
        }
        Label {
            objectName: "notAnswering"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: root.notAnswering
            text: qsTranslate("mount", "The mount does not answer")
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.WordWrap
        }
        UI_BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: root.opened
        }
        UI_Button {
            objectName: "cancelButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Cancel")
            onClicked: {
                root.cancelled = true
                var mount = typeof inj_mountConnection !== "undefined" ? inj_mountConnection.mount : null
                if (mount)
                    mount.abortSlewAsync()
            }
        }
    }
}
