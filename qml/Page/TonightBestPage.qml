import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// Tonight's easy targets in three tabs. Only the tab shown has its page on
// the inner stack, so only its view is displayed and rebuilt. The game
// controller moves between the tab bar (left/right change the tab) and the
// shown list (up/down move the row; past either end back to the tab bar).
Page {
    id: root

    readonly property var tabPages: [dsoPage, ssPage, doublePage]
    readonly property var shownPage: innerStack.depth > 1 ? innerStack.currentItem : null
    // Where the game controller's keys go: the tab bar or the shown list.
    property bool focusOnTabs: true
    // The focus frame shows once the game controller is used.
    property bool controllerUsed: false

    function showTab(index) {
        var page = tabPages[index]
        if (shownPage === page)
            return
        if (shownPage)
            innerStack.pop()
        innerStack.push(page)
    }

    function hideTabs() {
        if (shownPage)
            innerStack.pop()
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        controllerUsed = true
        var n = tabBar.count
        if (focusOnTabs) {
            switch (event) {
            case HandleControllerListener.UI_LEFT:
                tabBar.currentIndex = (tabBar.currentIndex + n - 1) % n
                return
            case HandleControllerListener.UI_RIGHT:
                tabBar.currentIndex = (tabBar.currentIndex + 1) % n
                return
            case HandleControllerListener.UI_DOWN:
            case HandleControllerListener.UI_UP:
                if (shownPage && shownPage.listView.count > 0) {
                    focusOnTabs = false
                    shownPage.listView.currentIndex = event === HandleControllerListener.UI_DOWN
                                                      ? 0 : shownPage.listView.count - 1
                }
                return
            }
            return
        }
        if (!shownPage)
            return
        var list = shownPage.listView
        switch (event) {
        case HandleControllerListener.UI_UP:
            if (list.currentIndex <= 0) {
                list.currentIndex = -1
                focusOnTabs = true
            } else {
                list.currentIndex -= 1
            }
            return
        case HandleControllerListener.UI_DOWN:
            if (list.currentIndex >= list.count - 1) {
                list.currentIndex = -1
                focusOnTabs = true
            } else {
                list.currentIndex += 1
            }
            return
        case HandleControllerListener.UI_OK:
            if (list.currentIndex >= 0)
                shownPage.selectedIndex(list.currentIndex)
            return
        }
    }

    StackView.onActivating: {
        focusOnTabs = true
        showTab(tabBar.currentIndex)
    }
    StackView.onDeactivating: hideTabs()

    background: null

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !(typeof inj_mainUIUtil !== "undefined" && inj_mainUIUtil.headerPopupOpened)
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    // The tab pages; a list shown anew or rebuilt starts without a current
    // row.
    component TabPage: CatalogAstroListPage {
        visible: false
        enableHandlerControl: false
        onLoadingListChanged: listView.currentIndex = -1
    }
    TabPage { id: dsoPage; objectName: "dsoPage"; catalogList: inj_astroList_dso_bt }
    TabPage { id: ssPage; objectName: "ssPage"; catalogList: inj_astroList_ss_bt }
    TabPage { id: doublePage; objectName: "doublePage"; catalogList: inj_astroList_double_bt }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabBar
            objectName: "tabBar"
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            onCurrentIndexChanged: {
                if (root.shownPage)
                    root.showTab(currentIndex)
            }

            Repeater {
                model: [qsTr("Deep Sky"), qsTr("Planet"), qsTr("Double Star")]
                UI_TabButton {
                    required property string modelData
                    required property int index
                    text: modelData
                    height: tabBar.height
                    // The game controller's focus on the tab bar.
                    UI_FocusFrame {
                        anchors.fill: parent
                        shown: root.controllerUsed && root.focusOnTabs && tabBar.currentIndex === parent.index
                    }
                }
            }
        }

        StackView {
            id: innerStack
            objectName: "innerStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The bottom item stays, so that a tab's page can always be
            // popped (a stack view keeps its last item).
            initialItem: Item {}
            pushEnter: null
            pushExit: null
            popEnter: null
            popExit: null
            replaceEnter: null
            replaceExit: null
        }
    }
}
