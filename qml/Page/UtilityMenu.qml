import QtQuick
import "../CommonUI"

UI_MenuGrid {
    readonly property bool connected: typeof inj_mountConnection !== "undefined" && !!inj_mountConnection
                                      && inj_mountConnection.connected

    entries: [
        { text: qsTr("Tonight's Best"), url: "qrc:/Page/TonightBestPage.qml" },
        { text: qsTr("Hibernate"), url: "qrc:/Page/HibernatePage.qml", enabled: connected },
        { text: qsTr("Advanced"), url: "qrc:/Page/AdvancedMenu.qml" },
        { text: qsTr("Help"), action: openHelp }
    ]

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
}
