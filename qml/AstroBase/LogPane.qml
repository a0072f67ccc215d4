import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A pane of log lines, fed by the "inj_qSignalLogSink" sink when start-up
// provides one. Hidden by default; the choice is kept under
// "logpane.hidden".
ColumnLayout {
    id: root

    property bool hidden: inj_kvStore.loadBool("logpane.hidden", true)

    spacing: 0

    ToolBar {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "logButton"
                text: qsTr("Log")
                onClicked: {
                    root.hidden = !root.hidden
                    inj_kvStore.saveBool("logpane.hidden", root.hidden)
                }
            }

            // "v" while new lines scroll into view (cursor at the end).
            ToolButton {
                objectName: "scrollButton"
                text: logText.cursorPosition === logText.length ? "v" : "-"
                onClicked: logText.cursorPosition = logText.cursorPosition === logText.length
                           ? Math.max(0, logText.length - 1) : logText.length
            }

            ToolButton {
                objectName: "clearButton"
                text: qsTr("Clear")
                onClicked: logText.clear()
            }

            Item { Layout.fillWidth: true }
        }
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: 100
        visible: !root.hidden

        TextArea {
            id: logText
            objectName: "logText"
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font.family: "monospace"
        }
    }

    Connections {
        target: typeof inj_qSignalLogSink !== "undefined" ? inj_qSignalLogSink : null
        function onWriteSignal(messageLoc) { logText.append(messageLoc) }
    }
}
