import QtQuick
import QtQuick.Controls

// One short message: fades in, stays for `duration` ms, fades out, then
// asks its manager to remove it.
Item {
    id: toast

    property string text
    property int duration: 3000

    signal finished()

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: box.width + 20
    implicitHeight: box.height

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        width: label.width + 20
        height: label.height + 20
        radius: 10
        color: "#222222"
        opacity: 0

        Label {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, Math.max(0, toast.width - 40))
            text: toast.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: inj_nightManager.isNight ? "red" : "white"
        }

        SequentialAnimation on opacity {
            running: true
            NumberAnimation { to: 0.9; duration: 300 }
            PauseAnimation { duration: toast.duration }
            NumberAnimation { to: 0; duration: 300 }
            ScriptAction { script: toast.finished() }
        }
    }
}
