import QtQuick
import "../CommonUI"

UI_MenuGrid {
    entries: [
        { text: qsTr("Polar Scope"), url: "qrc:/Page/PolarScopePage.qml" }
    ]
}
