import QtQuick
import QtQuick.Controls

// "Please wait" over the whole window while "inj_uiBlockingMessage" shows;
// the user cannot close it.
Popup {
    id: root

    readonly property bool showing: typeof inj_uiBlockingMessage !== "undefined" && !!inj_uiBlockingMessage
                                    && inj_uiBlockingMessage.showing

    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    closePolicy: Popup.NoAutoClose
    visible: showing

    Label {
        objectName: "pleaseWait"
        anchors.centerIn: parent
        text: qsTr("Please wait")
        font.pointSize: 24
    }
}
