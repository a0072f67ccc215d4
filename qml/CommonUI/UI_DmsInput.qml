import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../Script/NumberInput.js" as NumberInput

// One signed angle (or time) as whole degrees (or hours), minutes and
// seconds: |d| + (m + s / 60) / 60 with the sign of d, where "-0" counts as
// negative. While a field holds no such number, or the whole lies outside
// [minValue, maxValue], the input has no value (NaN) and shows its own message.
ColumnLayout {
    id: root

    property string labelText
    property real minValue: -180
    property real maxValue: 180
    // The unit marks after the three fields.
    property var marks: ["\u00B0", "\u2032", "\u2033"]
    property string errorText: qsTr("%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60")
                               .arg(labelText).arg(minValue).arg(maxValue)

    readonly property real value: {
        var d = degField.text.trim()
        if (!/^[+-]?\d+$/.test(d))
            return NaN
        var m = NumberInput.parse(minField.text, 0, 59, 0)
        var s = NumberInput.parse(secField.text, 0, 59.99, 2)
        if (isNaN(m) || isNaN(s))
            return NaN
        var v = Math.abs(Number(d)) + (m + s / 60) / 60
        if (d.charAt(0) === "-")
            v = -v
        return v < minValue || v > maxValue ? NaN : v
    }
    readonly property bool acceptable: !isNaN(value)
    // The three fields, in order, for the game controller's focus.
    readonly property var fields: [degField, minField, secField]

    function setValue(v) {
        if (isNaN(v)) {
            degField.text = ""
            minField.text = ""
            secField.text = ""
            return
        }
        // Rounded to the shown tenth of a second first, so that 59.96"
        // carries into the minutes instead of showing 60.0".
        var total = Math.round(Math.abs(v) * 36000) / 10
        var d = Math.floor(total / 3600)
        var m = Math.floor((total - d * 3600) / 60)
        var s = total - d * 3600 - m * 60
        // A value that rounds to nothing has no sign ("-0" would read as
        // minus something).
        degField.text = (v < 0 && total > 0 ? "-" : "") + d
        minField.text = String(m)
        secField.text = s.toFixed(1)
    }

    spacing: 0
    Layout.fillWidth: true

    // A field the game controller steps by 1 within [lowest, highest]
    // (plus and minus), its text shown with `decimals` decimals.
    component Part: TextField {
        property real lowest: 0
        property real highest: 59
        property int decimals: 0
        readonly property real step: 1
        function stepBy(direction, size) {
            var v = NumberInput.parse(text, -1e9, 1e9, decimals, 0)
            if (isNaN(v))
                v = 0
            v = NumberInput.stepped(v, direction * (size !== undefined ? size : step), lowest, highest, decimals)
            text = NumberInput.fixed(v, decimals)
        }
        Layout.preferredWidth: 56
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
        leftPadding: 2
        rightPadding: 2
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
    }

    // A unit mark after a field, of one width whatever the mark, so that
    // the fields of inputs with other marks (h m s, degrees) stand in line.
    component Mark: Label {
        Layout.preferredWidth: 14
        horizontalAlignment: Text.AlignHCenter
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.minimumHeight: 50
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: root.labelText
        }
        Part { id: degField; objectName: "degField"; lowest: Math.ceil(root.minValue); highest: Math.floor(root.maxValue) }
        Mark { text: root.marks[0] }
        Part { id: minField; objectName: "minField" }
        Mark { text: root.marks[1] }
        Part { id: secField; objectName: "secField"; highest: 59.9; decimals: 1 }
        Mark { text: root.marks[2] }
    }

    Label {
        objectName: "message"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        visible: !root.acceptable
        text: root.errorText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Material.color(Material.Red)
    }
}
