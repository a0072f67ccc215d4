import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.Mirazon

// Asks whether the state saved when the mount was put into hibernation is
// to be restored ("inj_parkDataLoadUIStub"). The mount waits for the
// answer: every way of closing the question answers it, a dismissal (or the
// pop-up's end with the window) with Cancel, which keeps the saved data.
// A question the mount withdrew (its connect was cancelled) closes by
// itself.
Dialog {
    id: root

    readonly property var stub: typeof inj_parkDataLoadUIStub !== "undefined" ? inj_parkDataLoadUIStub : null
    property bool answered: true

    function answer(option) {
        if (answered)
            return
        answered = true
        if (stub)
            stub.setResult(option)
    }

    function choose(option) {
        answer(option)
        close()
    }

    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: {
        if (typeof inj_nightManager !== "undefined" && inj_nightManager.setUI_toItem)
            inj_nightManager.setUI_toItem(root)
    }
    onClosed: answer(ParkDataLoadOption.Cancel)
    Component.onDestruction: answer(ParkDataLoadOption.Cancel)

    ColumnLayout {
        spacing: 10

        Label {
            Layout.fillWidth: true
            Layout.maximumWidth: 300
            text: qsTr("Hibernate data present. Restore state to mount?")
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight

            UI_Button {
                objectName: "discardButton"
                text: qsTr("Clear data")
                flat: true
                onClicked: root.choose(ParkDataLoadOption.Discard)
            }

            UI_Button {
                objectName: "loadButton"
                text: qsTr("Restore")
                flat: true
                onClicked: root.choose(ParkDataLoadOption.Load)
            }
        }
    }

    Connections {
        target: root.stub
        ignoreUnknownSignals: true
        function onShouldShow() {
            // A new question: the earlier one was answered or replaced.
            root.answered = false
            root.open()
        }
        function onShouldClose() {
            // Withdrawn by its asker (the connect was cancelled): it is
            // answered already, and closing it answers nothing.
            root.answered = true
            root.close()
        }
    }
}
