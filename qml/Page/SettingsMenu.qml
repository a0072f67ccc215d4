import QtQuick
import "../CommonUI"

// The settings menu. While the location page shows above it, the menu hands
// the game controller's events to that page.
UI_MenuGrid {
    id: root

    readonly property var locationPage: typeof inj_pageLocation !== "undefined" ? inj_pageLocation : null

    entries: [
        { text: qsTr("Connect Settings"), url: "qrc:/Page/ConnectSettingsPage.qml" },
        { text: qsTr("Location"), page: locationPage }
    ]
    overlayPage: locationPage
}
