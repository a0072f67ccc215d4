import QtQuick
import QtQuick.Controls.Material

// The shade behind a modal dialog (`Overlay.modal: UI_ModalDim {}`). The
// dark palette's own shade is a light grey that would brighten the whole
// window at night; at night the window behind is darkened instead.
Rectangle {
    readonly property bool night: typeof inj_nightManager !== "undefined" && !!inj_nightManager
                                  && inj_nightManager.isNight
    color: night ? "#b3000000" : Material.backgroundDimColor
    Behavior on opacity { NumberAnimation { duration: 150 } }
}
