import QtQuick
import "../CommonUI"

UI_MenuGrid {
    id: root

    readonly property bool connected: typeof inj_mountConnection !== "undefined" && !!inj_mountConnection
                                      && inj_mountConnection.connected
    // Pointing the device at the sky takes a phone's or tablet's compass
    // and tilt sensor: the entry stays disabled on the desktop.
    property bool mobilePlatform: Qt.platform.os === "ios" || Qt.platform.os === "android"
    readonly property bool pointAndGoAvailable: typeof inj_pointAndGo !== "undefined" && !!inj_pointAndGo

    entries: [
        { text: qsTr("Information"), page: typeof inj_generalInfoPage !== "undefined" ? inj_generalInfoPage : null },
        { text: qsTr("Tracking"), page: typeof inj_trackingPage !== "undefined" ? inj_trackingPage : null,
          enabled: root.connected },
        { text: qsTr("Tonight's Best"), url: "qrc:/Page/TonightBestPage.qml" },
        { text: qsTr("Point and Go"), action: pointAndGo,
          enabled: root.connected && root.mobilePlatform && root.pointAndGoAvailable },
        { text: qsTr("Identify"), url: "qrc:/Page/IdentifyPage.qml" },
        { text: qsTr("Hibernate"), url: "qrc:/Page/HibernatePage.qml", enabled: root.connected },
        { text: qsTr("PM Sharing"), page: pmSharingPage },
        { text: qsTr("Advanced"), url: "qrc:/Page/AdvancedMenu.qml" },
        { text: qsTr("Help"), action: openHelp }
    ]

    // The mount goes where the device points once the sensor answers; a
    // refusal comes back as a toast.
    function pointAndGo() {
        inj_pointAndGo.startGoTo()
    }

    // The desktop opens the help pages in its own browser; phones and
    // tablets show them in the application.
    function openHelp() {
        if (typeof inj_pageBrowserHelp !== "undefined" && inj_pageBrowserHelp) {
            inj_stackView.push(inj_pageBrowserHelp)
            return
        }
        inj_toaster.show(qsTr("Opening page in external app..."))
        inj_helpFile.openInExternalApp()
    }

    // Made once with the menu; shown only when pushed.
    PMSharingPage {
        id: pmSharingPage
        visible: false
    }
}
