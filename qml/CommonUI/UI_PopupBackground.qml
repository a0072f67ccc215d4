import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The background of the pop-ups and drop-down lists (`background:
// UI_PopupBackground { control: <the popup> }`): the style's own box by
// day; at night, when the box is as black as the screen behind it, a dim red
// edge that shows where it ends.
Rectangle {
    id: root

    // The pop-up whose Material colours it takes.
    property var control: null
    property int elevation: control ? control.Material.elevation : 0
    readonly property bool night: typeof inj_nightManager !== "undefined" && !!inj_nightManager
                                  && inj_nightManager.isNight
    readonly property color edgeColor: "#80FF0000"

    radius: 2
    color: control ? control.Material.dialogColor : "transparent"
    layer.enabled: elevation > 0 && !night
    layer.effect: ElevationEffect {
        elevation: root.elevation
    }

    // Over the pop-up's title and content, which cover the background's own
    // area (a dialog's title bar is painted to its very edge).
    Rectangle {
        objectName: "nightEdge"
        parent: root.parent
        x: root.x
        y: root.y
        width: root.width
        height: root.height
        z: 10000
        visible: root.night && root.visible
        color: "transparent"
        radius: root.radius
        border.width: 1
        border.color: root.edgeColor
    }
}
