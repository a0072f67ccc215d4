import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The alignment menu: how many stars the pointing model in force was made
// from, the kinds of star alignment, the sync samples and the reset of the
// model. Every entry needs a connected mount.
UI_MenuGrid {
    id: root

    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property var mount: mountConnection && mountConnection.connected ? mountConnection.mount : null
    readonly property bool connected: !!mount
    readonly property var routine: typeof inj_alignmentRoutine !== "undefined" ? inj_alignmentRoutine : null
    readonly property int starCount: inj_alignmentDataContainer.alignedStarCount
    // An altazimuth mount levelled and facing north needs no first star by
    // hand: its 2-star alignment starts from there.
    readonly property bool northLevel: !!mount && mount.mountMode === MountMode.AZ

    function startAlignment(type) {
        if (routine && connected)
            routine.start(type)
    }

    header: Item {
        implicitHeight: 56
        Row {
            objectName: "alignedStars"
            anchors.centerIn: parent
            spacing: 6
            Repeater {
                model: root.starCount
                Label {
                    objectName: "alignedStar"
                    text: "\u2605"
                    font.pixelSize: 36
                    color: inj_nightManager.isNight ? "red" : "#f2b01e"
                }
            }
        }
    }

    entries: [
        { text: qsTr("1-Star Alignment"), enabled: connected && !!routine,
          action: function () { root.startAlignment(AlignmentType.Star1) } },
        { text: qsTr("Brightest Star Alignment"), enabled: connected && !!routine,
          action: function () { root.startAlignment(AlignmentType.BrightestStar) } },
        { text: northLevel ? qsTr("North-Level Alignment") : qsTr("2-Star Alignment"), enabled: connected && !!routine,
          action: function () {
              root.startAlignment(root.northLevel ? AlignmentType.NorthLevel : AlignmentType.Star2)
          } },
        { text: qsTr("3-Star Alignment"), enabled: connected && !!routine,
          action: function () { root.startAlignment(AlignmentType.Star3) } },
        { text: qsTr("Sync Samples"), url: "qrc:/Page/SyncSamplesPage.qml", enabled: connected },
        { text: qsTr("Reset Alignment"), enabled: connected && starCount > 0,
          action: function () { resetDialog.open() } }
    ]

    Connections {
        target: root.mountConnection
        ignoreUnknownSignals: true
        function onMountChanged_q() {
            if (!root.mountConnection.connected) {
                resetDialog.close()
                inj_stackView.inclusivePop(root)
            }
        }
    }

    Dialog {
        id: resetDialog
        objectName: "resetDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        // A width of its own, the question wrapped within it: a width taken
        // from the wrapped text's would feed back into that text's layout
        // whenever a language switch changes it.
        width: Math.min(parent ? parent.width - 40 : 340, 340)
        modal: true
        Overlay.modal: UI_ModalDim {}
        background: UI_PopupBackground { control: resetDialog }
        title: qsTr("Mount")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: inj_alignmentDataContainer.reset()

        Label {
            objectName: "resetQuestion"
            width: resetDialog.availableWidth
            text: qsTr("Are you sure you want to reset alignment?")
            wrapMode: Text.WordWrap
        }
    }
}
