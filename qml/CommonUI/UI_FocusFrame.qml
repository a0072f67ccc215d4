import QtQuick

// The game controller's focus frame around a control: grey 70/70/70 at
// night, 205/205/205 by day, transparent while `shown` is false. Lay it over
// the control (anchors.fill).
Rectangle {
    property bool shown: false
    property int frameWidth: 4

    color: "transparent"
    border.width: frameWidth
    border.color: !shown ? "transparent"
                         : ((typeof inj_nightManager !== "undefined" && inj_nightManager.isNight)
                            ? Qt.rgba(70 / 255, 70 / 255, 70 / 255, 1) : Qt.rgba(205 / 255, 205 / 255, 205 / 255, 1))
}
