import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The main window's header. Menus and pages ignore game-controller input
// while one of its pop-ups is open.
ToolBar {
    id: root

    property bool popupConnectOpened: false
    property bool popupMountmodeOpened: false
    // A page that must not be left by the controller's Cancel sets this.
    property bool disableCloseAction: false

    // Red on the night's dark brown, like every other text at night.
    Material.foreground: inj_nightManager.isNight ? "red" : "#dd000000"

    background: Rectangle {
        implicitHeight: 48
        color: inj_nightManager.isNight ? Qt.darker(Qt.darker(Material.color(Material.Brown))) : "#00c566"
    }

    RowLayout {
        anchors.fill: parent

        ToolButton {
            id: backButton
            objectName: "backButton"
            visible: inj_stackView.depth >= 2
            text: "\u2190"
            font.pixelSize: 22
            onClicked: inj_stackView.pop()
        }

        Item { Layout.fillWidth: true }
    }
}
