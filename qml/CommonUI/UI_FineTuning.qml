import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../Script/NightInk.js" as NightInk

// A number field with a decrement arrow at its left end and an increment
// arrow at its right end. An arrow does not change the text: it emits
// showText with the stepped number, kept within the validator's bottom and
// top, and the user of the field sets the text from it.
TextField {
    id: root

    // Disabled, and its placeholder, the night's dim red rather than the
    // style's grey.
    color: enabled ? Material.foreground : NightInk.disabled(Material.hintTextColor)
    placeholderTextColor: NightInk.disabled(Material.hintTextColor)

    property real adjParam: 1

    signal showText(var val)

    // The number an arrow gives: the field's number stepped by adjParam in
    // `direction` (-1 or +1), clamped to the validator's range. A field that
    // holds no number counts as 0.
    function steppedValue(direction) {
        var current = Number(text.trim())
        if (isNaN(current))
            current = 0
        var v = current + direction * adjParam
        if (validator) {
            if (validator.bottom !== undefined && v < validator.bottom)
                v = validator.bottom
            if (validator.top !== undefined && v > validator.top)
                v = validator.top
        }
        return v
    }

    implicitWidth: 150
    Layout.minimumWidth: 150
    Layout.rightMargin: 10
    horizontalAlignment: TextInput.AlignHCenter
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    selectByMouse: true
    leftPadding: decrement.width
    rightPadding: increment.width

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

    ToolButton {
        id: decrement
        objectName: "decrement"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 35
        height: 35
        padding: 0
        text: "\u25C0"
        focusPolicy: Qt.NoFocus
        onClicked: root.showText(root.steppedValue(-1))
        UI_NightDisabledInk { control: decrement }
    }

    ToolButton {
        id: increment
        objectName: "increment"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 35
        height: 35
        padding: 0
        text: "\u25B6"
        focusPolicy: Qt.NoFocus
        onClicked: root.showText(root.steppedValue(1))
        UI_NightDisabledInk { control: increment }
    }
}
