import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A page's own header: its title and a back button that leaves the page.
ToolBar {
    id: root

    property string title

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

        Label {
            Layout.fillWidth: true
            text: root.title
            elide: Label.ElideRight
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            font.pixelSize: 18
        }

        // Balances the back button, so that the title stays centred.
        Item { Layout.preferredWidth: backButton.width }
    }
}
