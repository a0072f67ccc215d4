import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A section title bar.
Rectangle {
    id: root

    property string title

    width: parent ? parent.width : implicitWidth
    implicitWidth: titleLabel.implicitWidth + 20
    implicitHeight: 30
    Layout.fillWidth: true
    color: inj_nightManager.isNight ? "#202020" : "#F0F0F0"

    Label {
        id: titleLabel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font.bold: true
        elide: Label.ElideRight
        color: inj_nightManager.isNight ? Material.color(Material.Red) : "#00c566"
    }
}
