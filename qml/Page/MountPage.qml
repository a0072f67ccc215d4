import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"
import "../Script/NumberInput.js" as NumberInput

// The mount at a glance: connect and disconnect, move it with the direction
// buttons (held down it slews, let go it stops), stop everything, switch
// tracking, park and unpark.
Page {
    id: root

    readonly property var connectable: typeof inj_iConnectable !== "undefined" ? inj_iConnectable : null
    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property var mount: mountConnection && mountConnection.connected ? mountConnection.mount : null

    // Manual slew speeds as multiples of the sidereal rate.
    readonly property var speeds: [16, 128, 800]
    property int speedIndex: 1
    readonly property real siderealRadPerSec: 7.292115845221407e-5

    // axis 0: right ascension or azimuth; 1: declination or altitude.
    function slew(axis, direction) {
        if (mount)
            mount.slewAxisAsync_q(axis, direction * speeds[speedIndex] * siderealRadPerSec)
    }
    function stop(axis) {
        if (mount)
            mount.stopAxisAsync_q(axis)
    }

    // The axes' positions, read twice a second while the page is shown.
    property var axesDeg: []
    function updatePosition() { axesDeg = mount ? mount.lastMountAxisDeg_q() : [] }
    function readPositions(on) {
        if (mount)
            mount.setPeriodicPositionRead(on)
        updatePosition()
    }
    onMountChanged: readPositions(StackView.status === StackView.Active)
    Connections {
        target: root.mountConnection
        function onPositionChanged() { root.updatePosition() }
    }

    StackView.onActivating: {
        inj_mainUIUtil.showHeader.push(false)
        readPositions(true)
    }
    StackView.onDeactivating: {
        inj_mainUIUtil.showHeader.pop()
        readPositions(false)
    }

    header: UI_PageHeader { title: qsTr("Mount") }

    component DirectionButton: Button {
        property int axis
        property int direction
        Layout.preferredWidth: 72
        Layout.preferredHeight: 56
        enabled: !!root.mount
        font.pixelSize: 20
        onPressed: root.slew(axis, direction)
        onReleased: root.stop(axis)
        onCanceled: root.stop(axis)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Label {
                objectName: "statusText"
                Layout.fillWidth: true
                text: root.connectable && root.connectable.statusText !== ""
                      ? qsTranslate("mount", root.connectable.statusText)
                      : (root.mount ? "" : qsTr("Not connected"))
                font.pixelSize: 18
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "statusDetailText"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.connectable ? qsTranslate("mount", root.connectable.statusDetailText) : ""
                wrapMode: Text.Wrap
            }
            RowLayout {
                spacing: 12
                Button {
                    objectName: "nextActionButton"
                    text: root.connectable ? qsTranslate("mount", root.connectable.nextActionText) : qsTr("Connect")
                    enabled: !!root.connectable && !root.connectable.busy
                    onClicked: root.connectable.startNextAction()
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    visible: !!root.connectable && root.connectable.busy
                    onClicked: root.connectable.cancelSession()
                }
            }

            GridLayout {
                Layout.alignment: Qt.AlignHCenter
                columns: 3
                rowSpacing: 8
                columnSpacing: 8
                Item { width: 1; height: 1 }
                DirectionButton { objectName: "northButton"; text: qsTr("N"); axis: 1; direction: 1 }
                Item { width: 1; height: 1 }
                DirectionButton { objectName: "westButton"; text: qsTr("W"); axis: 0; direction: 1 }
                Button {
                    objectName: "stopButton"
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 56
                    text: qsTr("Stop")
                    enabled: !!root.mount
                    onClicked: root.mount.abortSlewAsync()
                }
                DirectionButton { objectName: "eastButton"; text: qsTr("E"); axis: 0; direction: -1 }
                Item { width: 1; height: 1 }
                DirectionButton { objectName: "southButton"; text: qsTr("S"); axis: 1; direction: -1 }
                Item { width: 1; height: 1 }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Label { text: qsTr("Speed") }
                Repeater {
                    model: root.speeds
                    delegate: RadioButton {
                        objectName: "speed" + index
                        text: "\u00d7" + modelData
                        checked: index === root.speedIndex
                        onToggled: if (checked) root.speedIndex = index
                    }
                }
            }

            UI_Row {
                paramText: qsTr("Tracking")
                UI_Switch {
                    objectName: "trackingSwitch"
                    checked: !!root.mount && root.mount.trackingEnabled
                    enabled: !!root.mount
                    onToggled: root.mount.trackingEnabled = checked
                }
            }
            Label {
                objectName: "positionText"
                visible: root.axesDeg.length === 2
                text: visible ? qsTr("Axis 1: %1°   Axis 2: %2°").arg(NumberInput.fixed(root.axesDeg[0], 2))
                                                                 .arg(NumberInput.fixed(root.axesDeg[1], 2)) : ""
            }
            Label {
                objectName: "motionText"
                text: !root.mount ? ""
                      : root.mount.slewingTo ? qsTr("Going to target")
                      : root.mount.realTracking ? qsTr("Tracking") : ""
            }

            RowLayout {
                spacing: 12
                Button {
                    objectName: "parkButton"
                    text: qsTr("Park")
                    enabled: !!root.mount && !root.mount.parked
                    onClicked: root.mount.parkAsync(true)
                }
                Button {
                    objectName: "unparkButton"
                    text: qsTr("Unpark")
                    enabled: !!root.mount && root.mount.parked
                    onClicked: root.mount.unparkAsync()
                }
                Label {
                    objectName: "parkedText"
                    visible: !!root.mount && root.mount.parked
                    text: qsTr("Parked")
                }
            }
        }
    }
}
