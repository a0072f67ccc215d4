import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../Script/NightInk.js" as NightInk
import "../Script/NumberInput.js" as NumberInput

// A field for one number within [minValue, maxValue] with at most `decimals`
// decimals. While its text is not such a number the field shows its own
// message (`errorText`) under it and has no value; only an acceptable text
// is handed on (`valueEdited`), so bad text never reaches a setting. An
// empty field counts as `emptyValue` when that is set, else as bad text.
// With `step` above 0, a minus and a plus button at the field's ends step
// the value, kept within the bounds.
ColumnLayout {
    id: root

    property alias text: field.text
    property alias field: field
    property real minValue: -1e9
    property real maxValue: 1e9
    property int decimals: 0
    // Decimals of a value the field shows (setValue, steps); below 0: as
    // few as the value needs.
    property int shownDecimals: decimals
    property var emptyValue: undefined
    property string errorText: decimals > 0
                               ? qsTr("Enter a number from %1 to %2").arg(NumberInput.format(minValue, decimals))
                                                                     .arg(NumberInput.format(maxValue, decimals))
                               : qsTr("Enter a whole number from %1 to %2").arg(minValue).arg(maxValue)
    property real step: 0
    property string placeholderText
    // Framed as the game controller's focus.
    property bool hasBorderColor: false

    readonly property real value: NumberInput.parse(field.text, minValue, maxValue, decimals, emptyValue)
    readonly property bool acceptable: !isNaN(value)

    // The user typed or stepped to an acceptable value.
    signal valueEdited(real value)
    // The user changed the text, acceptable or not (`value` may not have
    // followed yet: read `text` or parse it).
    signal textEdited()

    // The number the text holds now, NaN when it is not acceptable (unlike
    // `value`, also right while the field tells of an edit).
    function currentValue() {
        return NumberInput.parse(field.text, minValue, maxValue, decimals, emptyValue)
    }

    // Shows `v` (not an edit by the user).
    function setValue(v) {
        field.text = NumberInput.format(v, shownDecimals)
    }

    // One step (`size`, else `step`) down (-1) or up (+1) from the shown
    // value, or from 0 (kept within the bounds) when the text is not a
    // number.
    function stepBy(direction, size) {
        var by = size !== undefined ? size : step
        var from = acceptable ? value : Math.min(maxValue, Math.max(minValue, 0))
        setValue(NumberInput.stepped(from, direction * by, minValue, maxValue, Math.max(0, shownDecimals)))
        valueEdited(value)
    }

    spacing: 0
    // A layout fills its row by default; a number field keeps its width.
    Layout.fillWidth: false
    Layout.preferredWidth: 160

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        ToolButton {
            id: decrement
            objectName: "decrement"
            visible: root.step > 0
            enabled: root.enabled
            implicitWidth: 40
            text: "\u2212"
            font.pixelSize: 20
            focusPolicy: Qt.NoFocus
            onClicked: root.stepBy(-1)
            UI_NightDisabledInk { control: decrement }
        }

        TextField {
            id: field
            objectName: "field"
            Layout.fillWidth: true
            horizontalAlignment: root.step > 0 ? TextInput.AlignHCenter : TextInput.AlignLeft
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            selectByMouse: true
            placeholderText: root.placeholderText
            color: enabled ? Material.foreground : NightInk.disabled(Material.hintTextColor)
            placeholderTextColor: NightInk.disabled(Material.hintTextColor)
            // Read from the text itself: the field tells of the edit before
            // the bindings on its text have followed.
            onTextEdited: {
                var v = root.currentValue()
                root.textEdited()
                if (!isNaN(v))
                    root.valueEdited(v)
            }

            background: Item {
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    height: root.acceptable ? 1 : 2
                    color: !root.acceptable ? Material.color(Material.Red)
                                            : (inj_nightManager.isNight ? "#80FF0000" : "grey")
                }
            }

            UI_FocusFrame {
                anchors.fill: parent
                shown: root.hasBorderColor
            }
        }

        ToolButton {
            id: increment
            objectName: "increment"
            visible: root.step > 0
            enabled: root.enabled
            implicitWidth: 40
            text: "+"
            font.pixelSize: 20
            focusPolicy: Qt.NoFocus
            onClicked: root.stepBy(1)
            UI_NightDisabledInk { control: increment }
        }
    }

    Label {
        objectName: "message"
        Layout.fillWidth: true
        visible: !root.acceptable
        text: root.errorText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Material.color(Material.Red)
    }
}
