import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A switch in the application's colours: checked in the Material checked
// colours; unchecked in the Material unchecked colours by day and red on
// black at night. With hasBorderColor it is framed as the game controller's
// focus.
Switch {
    id: control

    property bool hasBorderColor: false
    property int borderWidth: 4

    readonly property bool night: typeof inj_nightManager !== "undefined" && inj_nightManager.isNight
    readonly property color trackColor: checked ? Material.switchCheckedTrackColor
                                                : (night ? "black" : Material.switchUncheckedTrackColor)
    readonly property color trackBorderColor: checked ? Material.switchCheckedTrackColor
                                                      : (night ? "red" : Material.switchUncheckedHandleColor)
    // Qt 6.4's Material style has no hovered handle colour: the plain one
    // stands in for it there.
    readonly property color handleColor: checked ? Material.switchCheckedHandleColor
                                                 : (night ? "red"
                                                          : (hovered ? (Material.switchUncheckedHoveredHandleColor
                                                                        || Material.switchUncheckedHandleColor)
                                                                     : Material.switchUncheckedHandleColor))

    indicator: Item {
        implicitWidth: 44
        implicitHeight: 32
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2

        Rectangle {
            objectName: "track"
            anchors.verticalCenter: parent.verticalCenter
            x: 4
            width: parent.width - 8
            height: 14
            radius: 7
            color: control.trackColor
            border.width: 1
            border.color: control.trackBorderColor
        }

        Rectangle {
            objectName: "handle"
            anchors.verticalCenter: parent.verticalCenter
            x: control.visualPosition * (parent.width - width)
            width: 20
            height: 20
            radius: 10
            color: control.handleColor
            // The day's unchecked handle is as light as the page: an outline
            // keeps it visible.
            border.width: !control.checked && !control.night ? 1 : 0
            border.color: Material.color(Material.Grey, Material.Shade500)
        }
    }

    UI_FocusFrame {
        objectName: "focusFrame"
        anchors.fill: parent
        shown: control.hasBorderColor
        frameWidth: control.borderWidth
    }
}
