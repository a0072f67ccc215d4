import QtQuick
import QtQuick.Layouts

// A spacer strip across the page between groups of rows.
Rectangle {
    width: parent ? parent.width : implicitWidth
    implicitHeight: 12
    Layout.fillWidth: true
    Layout.minimumHeight: 12
    color: inj_nightManager.isNight ? "#202020" : "#f0f0f0"
}
