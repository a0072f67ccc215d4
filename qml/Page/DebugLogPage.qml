import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// The debug log file, read each time the page becomes active.
Page {
    id: root

    readonly property var log: typeof inj_logPage !== "undefined" ? inj_logPage : null

    function reload() { logText.text = log ? log.logString() : "" }

    StackView.onActivating: reload()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10

            UI_Button {
                objectName: "copy"
                text: qsTr("Copy to Clipboard")
                enabled: !!root.log
                onClicked: root.log.copyToClipboard()
            }

            Item { Layout.fillWidth: true }

            UI_Button {
                objectName: "clear"
                text: qsTr("Clear")
                enabled: !!root.log
                onClicked: {
                    root.log.clearLog()
                    root.reload()
                }
            }
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TextArea {
                id: logText
                objectName: "logText"
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: "monospace"
            }
        }
    }
}
