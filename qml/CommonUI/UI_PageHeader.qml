import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A page's own header: its title, a back button that leaves the page, and
// the page's action buttons, if any, at the right end (`actions`).
ToolBar {
    id: root

    property string title
    property alias actions: actionRow.data

    Material.foreground: inj_nightManager.isNight ? "red" : "#dd000000"

    RowLayout {
        anchors.fill: parent

        ToolButton {
            id: backButton
            objectName: "backButton"
            text: "\u2190"
            font.pixelSize: 22
            onClicked: inj_stackView.pop()
        }

        // Both sides take the room of the wider one, so that the title
        // stays centred.
        Item { Layout.preferredWidth: Math.max(0, actionRow.implicitWidth - backButton.width) }

        Label {
            Layout.fillWidth: true
            text: root.title
            elide: Label.ElideRight
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            font.pixelSize: 18
        }

        Item {
            Layout.preferredWidth: Math.max(backButton.width, actionRow.implicitWidth)
            Layout.fillHeight: true

            RowLayout {
                id: actionRow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
            }
        }
    }
}
