import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// Sharing the pointing model with another copy of the application on the
// same network ("inj_pmSharing"). While this copy shares its own model the
// page shows which model that is; otherwise it lists the models other
// copies share, and loads the one the user confirms. The search runs only
// while the page is the active page.
Page {
    id: root

    readonly property var sharing: typeof inj_pmSharing !== "undefined" ? inj_pmSharing : null
    readonly property bool serving: !!sharing && sharing.serving
    readonly property int starCount: typeof inj_alignmentDataContainer !== "undefined" && inj_alignmentDataContainer
                                     ? inj_alignmentDataContainer.alignedStarCount : 0
    // The row whose model the dialog asks about.
    property int pendingRow: -1

    function loadPort() {
        if (sharing)
            remotePort.text = String(sharing.remotePort)
    }

    function askLoad(row) {
        pendingRow = row
        loadDialog.open()
    }

    // Game controller: every direction puts the focus on the share switch,
    // OK toggles it.
    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            shareSwitch.forceActiveFocus()
            shareSwitch.hasBorderColor = true
            return
        case HandleControllerListener.UI_OK:
            // toggle() alone is not the user's toggling: write it as well.
            if (shareSwitch.hasBorderColor && sharing) {
                shareSwitch.toggle()
                sharing.serving = shareSwitch.checked
            }
            return
        }
    }

    StackView.onActivating: {
        inj_mainUIUtil.showHeader.push(false)
        inj_mainUIUtil.showFooter.push(false)
        loadPort()
        if (sharing)
            sharing.setActive(true)
    }

    StackView.onDeactivating: {
        inj_mainUIUtil.showHeader.pop()
        inj_mainUIUtil.showFooter.pop()
        shareSwitch.hasBorderColor = false
        loadDialog.close()
        if (sharing)
            sharing.setActive(false)
    }

    Connections {
        target: root.sharing
        ignoreUnknownSignals: true
        function onValueChanged() { root.loadPort() }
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
        title: qsTr("Pointing Model Sharing")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UI_Row {
            paramText: qsTr("Share my pointing model")

            UI_Switch {
                id: shareSwitch
                objectName: "shareSwitch"
                Layout.rightMargin: 10
                checked: root.serving
                onToggled: if (root.sharing) root.sharing.serving = checked
            }
        }

        UI_Row {
            objectName: "myAlignmentRow"
            visible: root.serving
            paramText: qsTr("My alignment")

            Label {
                objectName: "defaultAlignment"
                visible: root.starCount === 0
                Layout.rightMargin: 10
                text: qsTr("Default alignment")
            }

            Row {
                objectName: "alignedStars"
                visible: root.starCount > 0
                Layout.rightMargin: 10
                spacing: 4
                Repeater {
                    model: root.starCount
                    Label {
                        text: "\u2605"
                        font.pixelSize: 28
                        color: inj_nightManager.isNight ? "red" : "#f2b01e"
                    }
                }
            }
        }

        UI_Row {
            visible: !root.serving
            paramText: qsTr("Remote Port")
            paramTextWidth: root.width - 140

            UI_TextInput {
                id: remotePort
                objectName: "remotePort"
                isOnlyNumber: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                validator: IntValidator { bottom: 0; top: 65535 }
                onEditingFinished: {
                    var p = Number(text)
                    if (root.sharing && acceptableInput && p >= 0 && p <= 65535)
                        root.sharing.setRemotePort(p)
                }
            }
        }

        UI_InfoHeader {
            visible: !root.serving
            title: qsTr("Pointing model from another device")

            UI_BusyIndicator {
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                width: height
                running: parent.visible
            }
        }

        ListView {
            id: list
            objectName: "modelList"
            visible: !root.serving
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.sharing ? root.sharing.list : []
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: UI_ListRow {
                required property var modelData
                required property int index
                width: list.width
                Layout.minimumHeight: 64

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        Label { text: modelData.a; font.bold: true }
                        Item { Layout.fillWidth: true }
                        Label { text: modelData.b; elide: Label.ElideLeft; Layout.maximumWidth: list.width * 0.6 }
                    }
                    RowLayout {
                        Label { text: modelData.c; opacity: 0.6 }
                        Item { Layout.fillWidth: true }
                        Label { text: modelData.d; opacity: 0.6 }
                    }
                }

                UI_Button {
                    objectName: "loadButton"
                    text: qsTr("Load")
                    enabled: modelData.isEnableListItem
                    onClicked: root.askLoad(index)
                }
            }
        }

        // Keeps the rows at the top while the list is hidden.
        Item {
            visible: root.serving
            Layout.fillHeight: true
        }
    }

    Dialog {
        id: loadDialog
        objectName: "loadDialog"
        modal: true
        Overlay.modal: UI_ModalDim {}
        background: UI_PopupBackground { control: loadDialog }
        anchors.centerIn: parent
        title: qsTr("Pointing model sharing")
        standardButtons: Dialog.Ok | Dialog.Cancel

        onAboutToShow: {
            var ok = standardButton(Dialog.Ok)
            if (ok)
                ok.text = qsTr("Load")
            if (typeof inj_nightManager !== "undefined" && inj_nightManager.setUI_toItem)
                inj_nightManager.setUI_toItem(loadDialog)
        }
        onAccepted: {
            if (root.sharing && root.pendingRow >= 0)
                root.sharing.loadItem(root.pendingRow)
            root.pendingRow = -1
        }
        onRejected: root.pendingRow = -1

        Label {
            width: Math.min(root.width * 0.8, 360)
            wrapMode: Text.Wrap
            text: qsTr("Load pointing model from another device and overwrite local data?")
        }
    }
}
