import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../Script/NightInk.js" as NightInk

// A one-line text field that fills its row, with an underline in place of a
// frame.
TextField {
    id: root

    // Disabled, and its placeholder, the night's dim red rather than the
    // style's grey.
    color: enabled ? Material.foreground : NightInk.disabled(Material.hintTextColor)
    placeholderTextColor: NightInk.disabled(Material.hintTextColor)

    property bool isOnlyNumber: false
    property bool hasCloseBtn: false
    property bool hasIconSearch: false

    Layout.fillWidth: true
    inputMethodHints: isOnlyNumber ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
    leftPadding: hasIconSearch ? 30 : padding
    rightPadding: hasCloseBtn ? 35 : padding
    selectByMouse: true

    background: Item {
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            height: 1
            color: inj_nightManager.isNight ? "#80FF0000" : "grey"
        }
    }

    // A magnifying glass.
    Canvas {
        visible: root.hasIconSearch
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        property color strokeColor: root.color
        onStrokeColorChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = strokeColor
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.arc(8, 8, 5.5, 0, 2 * Math.PI)
            ctx.moveTo(12, 12)
            ctx.lineTo(18, 18)
            ctx.stroke()
        }
    }

    ToolButton {
        id: clearButton
        objectName: "clearButton"
        visible: root.hasCloseBtn
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 35
        height: 35
        padding: 0
        text: "\u00D7"
        font.pixelSize: 20
        focusPolicy: Qt.NoFocus
        onClicked: root.clear()
        UI_NightDisabledInk { control: clearButton }
    }
}
