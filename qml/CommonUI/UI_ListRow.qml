import QtQuick
import QtQuick.Layouts

// A row container: the content given to it stands in a row 10 pixels from
// both edges, between optional dividers.
Item {
    id: root

    property bool rowTopDivider: false
    property bool rowBottomDivider: true
    default property alias content: row.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth + 20
    // At least 50 pixels high; a user sets another Layout.minimumHeight.
    implicitHeight: Math.max(Layout.minimumHeight, row.implicitHeight)
    Layout.minimumHeight: 50
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
    }

    Rectangle {
        visible: root.rowTopDivider
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        height: 1
        color: inj_nightManager.isNight ? "#80FF0000" : "grey"
    }

    Rectangle {
        visible: root.rowBottomDivider
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        height: 1
        color: inj_nightManager.isNight ? "#80FF0000" : "grey"
    }
}
