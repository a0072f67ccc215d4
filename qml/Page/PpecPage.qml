import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// Training of the mount's permanent periodic-error correction: the mount
// records the guiding corrections over one or two turns of its worm.
UI_ControllerPage {
    id: root

    readonly property bool supported: connected && mount.supportsPpec
    readonly property bool training: connected && mount.lastPpecTraining
    // When the mount last reported that training started (ms), and the time
    // shown since.
    property double trainingSince: 0
    property double now: 0

    focusControls: [startButton]

    // Minutes, a colon and two-digit seconds: 100 s is "1:40".
    function minSec(sec) {
        var s = Math.round(sec)
        var m = Math.floor(s / 60)
        var r = s - m * 60
        return m + ":" + (r < 10 ? "0" : "") + r
    }

    function requiredText() {
        var p = mount.pePeriodSec
        return minSec(p) + " ~ " + minSec(2 * p)
    }

    Connections {
        target: root.mount
        ignoreUnknownSignals: true
        function onLastPpecTrainingChanged() {
            if (root.mount.lastPpecTraining) {
                root.trainingSince = Date.now()
                root.now = root.trainingSince
            }
        }
    }

    Timer {
        objectName: "elapsedTimer"
        interval: 500
        repeat: true
        running: root.training && root.visible
        onTriggered: root.now = Date.now()
    }

    Timer {
        objectName: "pollTimer"
        interval: 5000
        repeat: true
        running: root.training && root.visible
        onTriggered: root.mount.updatePpecTrainingAsync()
    }

    GridLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        columns: 2
        rowSpacing: 12

        Label { text: qsTr("PPEC Training"); Layout.fillWidth: true }
        Label {
            objectName: "supportText"
            text: root.supported ? qsTr("Supported") : qsTr("Unsupported")
        }

        Label {
            visible: requiredLabel.visible
            Layout.fillWidth: true
            text: qsTr("Training time required")
        }
        Label {
            id: requiredLabel
            objectName: "requiredText"
            visible: root.connected && root.mount.pePeriodSec !== 0
            text: visible ? root.requiredText() : ""
        }

        RowLayout {
            objectName: "progress"
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignHCenter
            visible: root.training
            UI_BusyIndicator { running: root.training }
            Label {
                objectName: "elapsedText"
                font.pixelSize: 22
                text: root.minSec(Math.max(0, root.now - root.trainingSince) / 1000)
            }
        }

        UI_Button {
            id: startButton
            objectName: "startButton"
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            text: root.training ? qsTr("Stop") : qsTr("Start")
            enabled: root.supported
            onClicked: root.mount.setPpecTrainingAsync(!root.training)
        }
    }
}
