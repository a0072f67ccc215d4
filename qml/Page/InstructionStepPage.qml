import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// One step the user does by hand (turning the mount's adjustment screws),
// then Next.
UI_ControllerPage {
    id: root

    property string instruction

    readonly property var instructionStub: typeof inj_instructionStepUIStub !== "undefined"
                                           ? inj_instructionStepUIStub : null

    focusControls: [nextButton]

    Connections {
        target: root.instructionStub
        ignoreUnknownSignals: true
        function onShouldShow(instruction) {
            root.instruction = instruction
            inj_stackView.ensureShow(root)
        }
        // The instruction made again in another language; the page stays
        // where it is.
        function onRetranslated(instruction) {
            root.instruction = instruction
        }
    }

    Connections {
        target: root.mountConnection
        ignoreUnknownSignals: true
        function onMountChanged_q() {
            if (!root.mountConnection.connected)
                inj_stackView.inclusivePop(root)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20

        Label {
            objectName: "instructionText"
            Layout.fillWidth: true
            text: root.instruction
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
        }

        Item { Layout.fillHeight: true }

        UI_Button {
            id: nextButton
            objectName: "nextButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Next")
            enabled: root.connected
            onClicked: {
                if (root.instructionStub)
                    root.instructionStub.pressNext()
            }
        }
    }
}
