import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "../Script/NightInk.js" as NightInk

// A tab whose name stays whole in every language: it shrinks, then breaks
// onto two lines between words within the tab (UI_FitText), where the
// style's tab would elide it. The style's inks otherwise; disabled, the
// night's dim red at night.
TabButton {
    id: control

    // Room for two lines within the style's tab height, and for a long
    // word in a quarter of a phone's width ("ПОСЛЕДОВАТЕЛЬНЫЙ ПОРТ").
    topPadding: 6
    bottomPadding: 6
    leftPadding: 4
    rightPadding: 4

    // The tab asks for the room of its name at full size, as the style's
    // does: the fitted text's size follows the width the bar gives it.
    contentItem: Item {
        implicitWidth: fullSize.advanceWidth
        implicitHeight: fullSize.height

        TextMetrics {
            id: fullSize
            font: control.font
            text: control.text
        }

        UI_FitText {
            objectName: "tabText"
            anchors.fill: parent
            fitText: control.text
            font: control.font
            // As small as the header's session button may go.
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: !control.enabled ? NightInk.disabled(control.Material.hintTextColor)
                                    : control.down || control.checked ? control.Material.accentColor
                                                                      : control.Material.foreground
        }
    }
}
