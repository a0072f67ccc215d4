import QtQuick
import "../CommonUI"

// The home page, at the bottom of the page stack.
UI_MenuGrid {
    entries: [
        { text: qsTr("Alignment"), url: "qrc:/Page/AlignmentMenu.qml" },
        { text: qsTr("Star"), url: "qrc:/Page/StarMenu.qml" },
        { text: qsTr("Deep Sky"), url: "qrc:/Page/DeepSkyMenu.qml" },
        { text: qsTr("Utility"), url: "qrc:/Page/UtilityMenu.qml" },
        { text: qsTr("User Objects"), url: "qrc:/Page/UserObjectsMenu.qml" },
        { text: qsTr("Settings"), url: "qrc:/Page/SettingsMenu.qml" }
    ]
}
