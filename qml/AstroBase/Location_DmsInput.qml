import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "CommonUI"
import "Util.js" as Util

// One angle as degrees, minutes and seconds with its hemisphere selector.
// A number outside a field's range may stand while it is edited (the field
// is then tinted red); it is clamped when the field gains or loses focus and
// when the input is read.
ColumnLayout {
    id: root

    property bool isLatitude: true
    property alias tfDeg: tfDeg
    property alias tfMin: tfMin
    property alias tfSec: tfSec
    property alias rowSign: rowSign

    // Fills the fields and the selector from an angle in degrees.
    function writeToUI(deg) {
        var parts = Util.splitDms(deg)
        tfDeg.text = Util.shortestText(parts.deg)
        tfMin.text = Util.shortestText(parts.min)
        tfSec.text = Util.shortestText(parts.sec)
        rowSign.setSign(deg)
    }

    // Corrects the fields and returns the signed angle in degrees.
    function readFromUI() {
        tfDeg.autoCorrect()
        tfMin.autoCorrect()
        tfSec.autoCorrect()
        var d = Util.textToNumber(tfDeg.text)
        var m = Util.textToNumber(tfMin.text)
        var s = Util.textToNumber(tfSec.text)
        return rowSign.getSign() * (d + (m + s / 60) / 60)
    }

    // What the input shows, to tell later whether the user changed it.
    function snapshot() {
        return [tfDeg.text, tfMin.text, tfSec.text, rowSign.btn.currentIndex].join("|")
    }

    spacing: 0
    Layout.fillWidth: true

    component DmsField: TextField {
        id: field

        property real minValue: 0
        property real maxValue: 0

        // Blank or unreadable text counts as 0; the number is clamped to the
        // field's range and written back in its shortest form.
        function autoCorrect() {
            var v = Util.clamp(Util.textToNumber(text), minValue, maxValue)
            var corrected = Util.shortestText(v)
            if (text !== corrected)
                text = corrected
        }

        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
        leftPadding: 0
        rightPadding: 0
        onActiveFocusChanged: autoCorrect()

        background: Item {
            Rectangle {
                anchors.fill: parent
                color: "red"
                opacity: 0.15
                visible: field.text.trim().length > 0 && !field.acceptableInput
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                height: 1
                color: typeof inj_nightManager !== "undefined" && inj_nightManager.isNight ? "#80FF0000" : "grey"
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: root.isLatitude ? qsTr("Latitude") : qsTr("Longitude")
        }

        RowLayout {
            Layout.preferredWidth: 150
            spacing: 0

            DmsField {
                id: tfDeg
                objectName: "tfDeg"
                Layout.preferredWidth: 40
                minValue: 0
                maxValue: root.isLatitude ? 90 : 180
                validator: IntValidator { bottom: 0; top: root.isLatitude ? 90 : 180 }
            }
            Label { text: "\u00B0" }
            DmsField {
                id: tfMin
                objectName: "tfMin"
                Layout.preferredWidth: 40
                minValue: 0
                maxValue: 59
                validator: IntValidator { bottom: 0; top: 59 }
            }
            Label { text: "\u2032" }
            DmsField {
                id: tfSec
                objectName: "tfSec"
                Layout.preferredWidth: 70
                minValue: 0
                maxValue: 59.99
                validator: DoubleValidator {
                    bottom: 0
                    top: 59.99
                    decimals: 2
                    notation: DoubleValidator.StandardNotation
                    locale: "C"
                }
            }
            Label { text: "\u2033" }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        Layout.leftMargin: 10
        Layout.rightMargin: 10

        Item { Layout.fillWidth: true }

        Location_SignInput {
            id: rowSign
            objectName: "rowSign"
            isLatitude: root.isLatitude
        }
    }
}
