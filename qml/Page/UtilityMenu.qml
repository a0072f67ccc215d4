import QtQuick
import "../CommonUI"

UI_MenuGrid {
    entries: [
        { text: qsTr("Advanced"), url: "qrc:/Page/AdvancedMenu.qml" }
    ]
}
