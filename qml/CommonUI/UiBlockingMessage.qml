import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Over the whole window: "Please wait" while "inj_uiBlockingMessage" shows,
// which the user cannot close; otherwise the message it keeps, in the
// language of the moment, until the user closes it.
Popup {
    id: root

    readonly property var source: typeof inj_uiBlockingMessage !== "undefined" && !!inj_uiBlockingMessage
                                  ? inj_uiBlockingMessage : null
    readonly property bool showing: !!source && source.showing
    readonly property string message: !source || !source.messageText ? ""
                                      : qsTranslate(source.messageContext, source.messageText)

    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    closePolicy: Popup.NoAutoClose
    visible: showing || message !== ""

    Label {
        objectName: "pleaseWait"
        anchors.centerIn: parent
        visible: root.showing
        text: qsTr("Please wait")
        font.pointSize: 24
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 360)
        visible: !root.showing && root.message !== ""
        spacing: 20

        Label {
            objectName: "keptMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            wrapMode: Text.WordWrap
            font.pointSize: 18
        }
        UI_Button {
            objectName: "closeMessage"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Close")
            onClicked: root.source.closeMessage()
        }
    }
}
