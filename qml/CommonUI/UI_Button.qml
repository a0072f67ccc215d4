import QtQuick
import QtQuick.Controls

// The style's button, whose text and icon take the night's dim red while it
// is disabled at night (UI_NightDisabledInk); by day the style's own.
Button {
    id: control

    UI_NightDisabledInk { control: control }
}
