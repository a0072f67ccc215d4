import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// Auto-home: the mount finds the home position of both axes by itself, the
// declination axis ending `Dec Offset` degrees from it.
UI_ControllerPage {
    id: root

    readonly property bool supported: connected && mount.supportsAutoHome
    readonly property bool running: connected && mount.duringAutoHome

    focusControls: [offsetField, startButton]

    StackView.onActivating: clearFocus()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        UI_Row {
            paramText: qsTr("Dec Offset (Deg)")
            UI_NumberField {
                id: offsetField
                objectName: "offsetField"
                Layout.preferredWidth: 160
                Layout.rightMargin: 10
                enabled: !root.running
                minValue: -180
                maxValue: 180
                decimals: 2
                step: 1
                emptyValue: 0
                placeholderText: "0"
                errorText: qsTr("Enter a Dec offset from -180 to 180 degrees")
            }
        }

        RowLayout {
            objectName: "progress"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            visible: root.running
            UI_BusyIndicator { running: root.running }
            Label { text: qsTr("Auto Home in progress ...") }
        }

        Label {
            objectName: "unsupported"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            visible: root.connected && !root.supported
            text: qsTr("Auto Home not supported")
        }

        UI_Button {
            id: startButton
            objectName: "startButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.preferredWidth: 160
            text: root.running ? qsTr("Stop") : qsTr("Start")
            enabled: root.running || (root.supported && offsetField.acceptable)
            onClicked: {
                if (root.running)
                    root.mount.abortSlewAsync()
                else
                    root.mount.autoHomeAsync(offsetField.value * Math.PI / 180)
            }
        }
    }
}
