import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../Script/NightInk.js" as NightInk

// A settings row: a label at the left, the controls given to it in a row to
// its right (they may use Layout.* properties). With paramTextWidth -1 the
// label takes the room the controls leave, so they stand at the right end.
Item {
    id: root

    property string paramText
    property real paramTextWidth: -1
    property bool rowTopDivider: false
    property bool rowBottomDivider: true
    default property alias content: row.data

    // The label was tapped: a row that leads to a page opens it, as its
    // arrow does.
    signal labelClicked()

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(50, row.implicitHeight)
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors.fill: parent

        Label {
            id: label
            Layout.leftMargin: 10
            Layout.fillWidth: root.paramTextWidth < 0
            Layout.preferredWidth: root.paramTextWidth < 0 ? implicitWidth : root.paramTextWidth
            Layout.maximumWidth: root.paramTextWidth < 0 ? Number.POSITIVE_INFINITY : root.paramTextWidth
            text: root.paramText
            wrapMode: Text.Wrap
            // In a disabled row, the night's dim red rather than the
            // style's grey.
            color: enabled ? Material.foreground : NightInk.disabled(Material.hintTextColor)

            // Tapping beside a text field closes the on-screen keyboard.
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    Qt.inputMethod.hide()
                    root.labelClicked()
                }
            }
        }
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
