import QtQuick
import "../CommonUI"

// The home page, at the bottom of the page stack.
UI_MenuGrid {
    entries: [
        { text: qsTr("Mount"), url: "qrc:/Page/MountPage.qml" },
        { text: qsTr("Utility"), url: "qrc:/Page/UtilityMenu.qml" },
        { text: qsTr("Settings"), url: "qrc:/Page/SettingsMenu.qml" }
    ]
}
