import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The warning before the user allows Go-Tos near the Sun. The first
// "Confirm" asks for the sum of two random numbers, so that the permission
// is not given by a careless tap; only the right sum reports true. "Cancel"
// reports false. The dialog cannot be dismissed otherwise.
Dialog {
    id: root

    // The two numbers of the sum asked (30 to 99 each).
    property int addend1: 0
    property int addend2: 0
    property bool asking: false

    signal answered(bool allowed)

    function newSum() {
        addend1 = 30 + Math.floor(Math.random() * 70)
        addend2 = 30 + Math.floor(Math.random() * 70)
        answerField.text = ""
    }

    function confirm() {
        if (!asking) {
            asking = true
            newSum()
            answerField.field.forceActiveFocus()
            return
        }
        if (answerField.acceptable && answerField.value === addend1 + addend2) {
            answered(true)
            close()
            return
        }
        newSum()
    }

    function cancel() {
        answered(false)
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 360, 360)
    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    closePolicy: Popup.NoAutoClose
    title: qsTr("Danger")

    onAboutToShow: {
        asking = false
        if (typeof inj_nightManager !== "undefined" && inj_nightManager.setUI_toItem)
            inj_nightManager.setUI_toItem(root)
        if (typeof inj_mainUIUtil !== "undefined" && inj_mainUIUtil.disableCloseAction)
            inj_mainUIUtil.disableCloseAction.push(true)
    }
    onClosed: {
        asking = false
        if (typeof inj_mainUIUtil !== "undefined" && inj_mainUIUtil.disableCloseAction)
            inj_mainUIUtil.disableCloseAction.pop()
    }

    contentItem: ColumnLayout {
        spacing: 12

        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(warning.implicitHeight, 300)
            visible: !root.asking
            contentHeight: warning.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Label {
                id: warning
                objectName: "warningText"
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.")
            }
        }

        Label {
            objectName: "questionText"
            Layout.fillWidth: true
            visible: !root.asking
            wrapMode: Text.Wrap
            font.bold: true
            text: qsTr("Confirm allowing Sun observation?")
        }

        Label {
            objectName: "sumText"
            Layout.fillWidth: true
            visible: root.asking
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 22
            text: root.addend1 + " + " + root.addend2 + " = ?"
        }

        UI_NumberField {
            id: answerField
            objectName: "answerField"
            visible: root.asking
            minValue: 0
            maxValue: 198
            emptyValue: -1
            errorText: qsTr("Enter the sum as a whole number")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            UI_Button {
                objectName: "confirmButton"
                Layout.fillWidth: true
                text: qsTr("Confirm")
                onClicked: root.confirm()
            }
            UI_Button {
                objectName: "cancelButton"
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: root.cancel()
            }
        }
    }
}
