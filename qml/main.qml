import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import "CommonUI"
import "Page"
import "Script/AppUI.js" as AppUI
import Telk.Mirazon

// The application window: the main header over one page stack and the Sun
// warning banner, with the objects every page reaches by their "inj_" ids.
ApplicationWindow {
    id: window

    readonly property bool isTouchDevice: Qt.platform.os === "android" || Qt.platform.os === "ios"
    // Only touch devices turn; a desktop window is always laid out upright.
    readonly property bool isLandscape: isTouchDevice
                                        && (Screen.primaryOrientation === Qt.LandscapeOrientation
                                            || Screen.primaryOrientation === Qt.InvertedLandscapeOrientation)

    visible: true
    title: inj_appVersion.appTitle

    // Calls func(...params) once after `interval` ms; returns the timer for
    // clearTimeout.
    function setTimeout(func, interval, ...params) {
        var timer = Qt.createQmlObject("import QtQuick; Timer { repeat: false }", window)
        timer.interval = interval
        timer.triggered.connect(function () {
            func(...params)
            timer.destroy()
        })
        timer.start()
        return timer
    }

    function clearTimeout(timer) {
        if (!timer)
            return
        timer.stop()
        timer.destroy()
    }

    // The help browser page of phones and tablets; the desktop opens help
    // in its own browser.
    property Item inj_pageBrowserHelp: null

    onIsLandscapeChanged: {
        if (typeof inj_centering !== "undefined" && inj_centering)
            inj_centering.isLandscape = isLandscape
        inj_mainFooter.isLandscape = isLandscape
        // Make the grid lay itself out again for the new orientation.
        if (inj_mainUIUtil.showFooter.value) {
            inj_mainUIUtil.showFooter.push(false)
            inj_mainUIUtil.showFooter.pop()
        }
    }

    Component.onCompleted: {
        if (!isTouchDevice) {
            x = inj_kvStore.loadDouble("ui.winrect.x", 40)
            y = inj_kvStore.loadDouble("ui.winrect.y", 40)
            width = inj_kvStore.loadDouble("ui.winrect.width", 428)
            height = inj_kvStore.loadDouble("ui.winrect.height", 926)
        }
        // Ask the platform to switch on what the pages rely on.
        if (!inj_locationOpenSetting.enable)
            inj_locationOpenSetting.open()
        if (!inj_bluetoothOpenSetting.enable)
            inj_bluetoothOpenSetting.open()
        if (isTouchDevice && PageFiles.exists("qrc:/Page/BrowserPage.qml")) {
            var browser = Qt.createComponent("qrc:/Page/BrowserPage.qml")
            inj_pageBrowserHelp = browser.createObject(null, { visible: false, url: inj_helpFile.helpUrl })
        }
        inj_locationUpdater.updateOnce()
    }

    onClosing: {
        inj_kvStore.saveDouble("ui.winrect.x", x)
        inj_kvStore.saveDouble("ui.winrect.y", y)
        inj_kvStore.saveDouble("ui.winrect.width", width)
        inj_kvStore.saveDouble("ui.winrect.height", height)
    }

    MainUIUtil {
        id: inj_mainUIUtil
        stackView: inj_stackView
        headerPopupOpened: mainHeader.popupConnectOpened || mainHeader.popupMountmodeOpened
    }

    // The slew pad's keys come through the pages, whatever closed a dialog
    // while the window was in the background.
    KeyFocusKeeper {
        appWindow: window
    }

    NightManager {
        id: inj_nightManager
        appWindow: window
        footer: inj_mainFooter
    }

    GridLayout {
        id: mainGrid
        anchors.fill: parent
        columns: window.isLandscape && inj_mainUIUtil.showFooter.value ? 2 : 1
        rowSpacing: 0
        columnSpacing: 0
        focus: true

        Keys.onPressed: function (event) {
            if (event.key !== Qt.Key_Back) {
                // Every other key may drive the slew pad.
                inj_mainFooter.handleKeyPressed(event)
                return
            }
            // The back key never closes the application.
            event.accepted = true
            if (inj_stackView.depth > 1)
                inj_stackView.pop()
            else if (Qt.platform.os === "android" && typeof inj_androidHome !== "undefined")
                inj_androidHome.showHome()
        }
        Keys.onReleased: function (event) {
            if (event.key !== Qt.Key_Back)
                inj_mainFooter.handleKeyReleased(event)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Page {
                Layout.fillWidth: true
                Layout.fillHeight: true

                header: UI_MainHeader {
                    id: mainHeader
                    visible: inj_mainUIUtil.showHeader.value
                }

                StackView {
                    id: inj_stackView
                    anchors.fill: parent
                    initialItem: MainMenu {}
                    pushEnter: null
                    pushExit: null
                    popEnter: null
                    popExit: null
                    replaceEnter: null
                    replaceExit: null

                    function ensureShow(page) { AppUI.stackView_ensureShow(inj_stackView, page) }
                    function inclusivePop(page) { AppUI.stackView_inclusivePop(inj_stackView, page) }
                }
            }

            SunWarningBanner {
                id: sunWarningBanner
                Layout.fillWidth: true
            }
        }

        // Below the pages, or beside them in landscape.
        MainFooter {
            id: inj_mainFooter
            visible: inj_mainUIUtil.showFooter.value
            // The trail-points pop-up has its own pad.
            covered: trailPointsPopup.opened
            keysFrom: mainGrid
            parentHeight: window.height
            Layout.fillWidth: !window.isLandscape
            Layout.fillHeight: window.isLandscape
            Layout.preferredWidth: window.isLandscape && !displayControl ? 64 : implicitWidth
            Layout.preferredHeight: implicitHeight
        }
    }

    // Pages made once and kept hidden: the routines of the object graph and
    // several pages bring them up by id. Each has the page stack's size
    // while hidden too: left to take its size from what it shows, a page
    // lays out its rows for a width they then keep when it shows again,
    // and one with wrapping texts resizes itself in a loop when they change
    // (a switch of language).
    ObjectInfoPage {
        id: inj_objectInfoPage
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
    }

    CenteringPage {
        id: inj_centering
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
    }

    TrackingPage {
        id: inj_trackingPage
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
    }

    GeneralInfoPage {
        id: inj_generalInfoPage
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
    }

    PopupGoTo {
        id: inj_popupGoTo
        parent: Overlay.overlay
    }

    TrailPointsPopup {
        id: trailPointsPopup
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
    }

    // Made once, hidden; the settings menu pushes it.
    Location {
        id: inj_pageLocation
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
        showElevation: true
    }

    // The pages of the alignment procedures: made once, hidden until a
    // procedure opens them.
    AlignStarAstroListPage {
        id: inj_alignStarAstroListPage0
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
        index012: 0
    }
    AlignStarAstroListPage {
        id: inj_alignStarAstroListPage1
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
        index012: 1
    }
    AlignStarAstroListPage {
        id: inj_alignStarAstroListPage2
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
        index012: 2
    }
    AlignSelectionPage {
        id: inj_alignSelectionPage
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
    }
    InstructionStepPage {
        id: inj_instructionStepPage
        visible: false
        width: inj_stackView.width
        height: inj_stackView.height
    }

    LocationSensorSettings {
        id: inj_locationSensorSetttings
    }

    LocationUpdater {
        id: inj_locationUpdater
    }

    // Made once, hidden until the object graph asks for it.
    UiBlockingMessage {
        id: uiBlockingMessage
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
    }

    ToastManager {
        id: inj_toaster
        parent: Overlay.overlay
        anchors.fill: parent
        // Toasts stand above the slew pad (beside it in landscape): a
        // toast of two lines or more would hide its buttons.
        anchors.bottomMargin: inj_mainFooter.visible && !window.isLandscape ? inj_mainFooter.height : 0
        anchors.rightMargin: inj_mainFooter.visible && window.isLandscape ? inj_mainFooter.width : 0
        z: 1000
    }
}
