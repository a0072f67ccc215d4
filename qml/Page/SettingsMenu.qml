import QtQuick
import "../CommonUI"

// The settings menu. While the location page shows above it, the menu hands
// the game controller's events to that page.
UI_MenuGrid {
    id: root

    readonly property var locationPage: typeof inj_pageLocation !== "undefined" ? inj_pageLocation : null
    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null

    entries: [
        { text: qsTr("User Interface"), url: "qrc:/Page/UserInterfacePage.qml" },
        { text: qsTr("Connect Settings"), url: "qrc:/Page/ConnectSettingsPage.qml" },
        // Only a mount reached over its Wi-Fi module can configure it.
        { text: qsTr("Mirazon Wi-Fi"), url: "qrc:/Page/WifiConfigPage.qml",
          enabled: !!mountConnection && mountConnection.hasWifi },
        { text: qsTr("Location"), page: locationPage },
        { text: qsTr("Altitude Limit"), url: "qrc:/Page/AltitudeLimitPage.qml" },
        { text: qsTr("Backlash"), url: "qrc:/Page/BacklashPage.qml" },
        { spacer: true },
        { text: qsTr("Advanced"), url: "qrc:/Page/AdvancedPage.qml" }
    ]
    overlayPage: locationPage
}
