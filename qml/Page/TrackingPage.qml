import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// What the mount tracks ("inj_trackingPage"): no tracking, the sidereal,
// lunar or (with the user's Sun permission) solar rate, or the
// point-and-track target chosen on an object's page; and the playback of
// the periodic-error correction stored in the mount. The game controller
// walks the choices and the switch.
UI_ControllerPage {
    id: root

    // Start-up hands these over; a window without them shows nothing here.
    readonly property var trackingUI: typeof inj_trackingUI !== "undefined" ? inj_trackingUI : null
    readonly property bool observeSun: typeof inj_catalogSettings !== "undefined" && inj_catalogSettings.enableObserveSun
    readonly property string pointAndTrackTarget: trackingUI ? trackingUI.pointAndTrackTarget : ""
    readonly property var choices: [
        { value: TrackingStatus.Idle, text: qsTr("No Tracking") },
        { value: TrackingStatus.Sidereal, text: qsTr("Sidereal") },
        { value: TrackingStatus.Lunar, text: qsTr("Lunar") },
        { value: TrackingStatus.Solar, text: qsTr("Solar") },
        { value: TrackingStatus.PointAndTrack, text: qsTr("Point and Track") }
    ]

    function choiceText(choice) {
        if (choice.value === TrackingStatus.PointAndTrack && pointAndTrackTarget !== "")
            return choice.text + " - " + pointAndTrackTarget
        return choice.text
    }

    // The switch shows the mount's value again: after the mount answered,
    // or 2 s after the user's toggle at the latest.
    function restorePlayback() {
        playbackTimer.stop()
        playback.checked = !!mount && mount.lastPpecPlayback
        playback.waiting = false
    }

    focusControls: {
        var list = []
        for (var i = 0; i < rows.count; ++i)
            list.push(rows.itemAt(i))
        list.push(playback)
        return list
    }

    StackView.onActivating: restorePlayback()
    onMountChanged: restorePlayback()

    Connections {
        target: root.mount
        ignoreUnknownSignals: true
        function onLastPpecPlaybackChanged() { root.restorePlayback() }
    }

    Timer {
        id: playbackTimer
        interval: 2000
        repeat: false
        onTriggered: root.restorePlayback()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            ColumnLayout {
                objectName: "trackingChoices"
                Layout.fillWidth: true
                spacing: 0
                enabled: root.connected

                // Rows made once, each reading its choice by index: with the
                // choices as the model, choices bound anew (the language
                // changed) would destroy the rows and make new ones, and
                // this layout lays out destroyed items when it is resized
                // before its next polish (see UI_MenuGrid).
                Repeater {
                    id: rows
                    model: root.choices.length

                    ItemDelegate {
                        id: choiceRow
                        required property int index
                        readonly property var modelData: root.choices[index]
                        objectName: "tracking" + modelData.value
                        Layout.fillWidth: true
                        // Solar only with the user's permission to point near the Sun.
                        visible: modelData.value !== TrackingStatus.Solar || root.observeSun
                        // The point-and-track row only names the target.
                        enabled: modelData.value !== TrackingStatus.PointAndTrack
                        text: root.choiceText(modelData)
                        onClicked: root.trackingUI.setTrackingStatus(modelData.value)

                        UI_NightDisabledInk { control: choiceRow }

                        Label {
                            objectName: "checkMark"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u2713"
                            font.pixelSize: 20
                            visible: root.connected && !!root.trackingUI
                                     && root.trackingUI.trackingStatus === choiceRow.modelData.value
                            color: inj_nightManager.isNight ? "red" : "#00c566"
                        }
                    }
                }
            }

            UI_Row {
                rowTopDivider: true
                paramText: qsTr("PPEC Playback")
                UI_Switch {
                    id: playback
                    objectName: "ppecPlayback"
                    property bool waiting: false
                    Layout.rightMargin: 10
                    enabled: !!root.mount && root.mount.supportsPpec && !waiting
                    onToggled: {
                        waiting = true
                        root.mount.setPpecPlaybackAsync(checked)
                        playbackTimer.restart()
                    }
                }
            }

            Label {
                objectName: "playbackNote"
                Layout.fillWidth: true
                Layout.margins: 10
                visible: !!root.mount && root.mount.lastPpecPlayback
                text: qsTr("Playback requires up to %1 minutes to become stable")
                      .arg(root.mount ? Math.ceil(root.mount.pePeriodSec / 60) : 0)
                wrapMode: Text.Wrap
            }
        }
    }
}
