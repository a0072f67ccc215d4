import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon

// Asks in which mode a mount that can run in both is to be used
// ("inj_mountModePopupStub"). Dismissing it gives an empty answer. The game
// controller moves a focus over the two choices while it is open.
Dialog {
    id: root

    readonly property var stub: typeof inj_mountModePopupStub !== "undefined" ? inj_mountModePopupStub : null
    // The focused choice: 0 Alt-Az, 1 Equatorial, -1 none.
    property int focusIndex: -1
    property bool answered: false

    function choose(mode) {
        answered = true
        if (stub)
            stub.setResult(mode)
        close()
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
            focusIndex = focusIndex <= 0 ? 1 : 0
            return
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            focusIndex = focusIndex < 0 || focusIndex >= 1 ? 0 : 1
            return
        case HandleControllerListener.UI_OK:
            if (focusIndex === 0)
                azButton.clicked()
            else if (focusIndex === 1)
                eqButton.clicked()
            return
        }
    }

    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: qsTr("Mount Mode")

    onAboutToShow: {
        answered = false
        focusIndex = -1
        if (typeof inj_nightManager !== "undefined" && inj_nightManager.setUI_toItem)
            inj_nightManager.setUI_toItem(root)
    }
    // Closed without a choice: the asker gets an empty answer.
    onClosed: {
        if (!answered) {
            answered = true
            if (stub)
                stub.setResult(undefined)
        }
    }

    // The two choices side by side.
    RowLayout {
        spacing: 10

        UI_Button {
            id: azButton
            objectName: "azButton"
            Layout.fillWidth: true
            text: qsTr("Alt-Az Mode")
            down: pressed || root.focusIndex === 0
            onClicked: root.choose(MountMode.AZ)
        }

        UI_Button {
            id: eqButton
            objectName: "eqButton"
            Layout.fillWidth: true
            text: qsTr("Equatorial Mode")
            down: pressed || root.focusIndex === 1
            onClicked: root.choose(MountMode.EQ)
        }
    }

    Connections {
        target: root.stub
        ignoreUnknownSignals: true
        function onShouldShow() { root.open() }
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.opened
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }
}
