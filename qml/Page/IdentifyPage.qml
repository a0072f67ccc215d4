import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// What the telescope, or the device held up to the sky, points at
// ("inj_identifyList"): the pointing as azimuth/altitude and R.A./Dec, and
// the named objects within 20 degrees of it, nearest first. The tab picks
// the source; picking a row opens the object's information page. The list
// is read anew whenever the page comes up with a mount present, on the
// refresh button and on the game controller's coarse-align key.
Page {
    id: root

    readonly property var identifyList: typeof inj_identifyList !== "undefined" ? inj_identifyList : null
    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property var objectInfoPage: typeof inj_objectInfoPage !== "undefined" ? inj_objectInfoPage : null

    readonly property bool active: StackView.status === StackView.Active
    readonly property bool canIdentify: active && !!mountConnection && !!mountConnection.mount
    // Leaving the page or losing the mount asks for nothing.
    onCanIdentifyChanged: {
        if (canIdentify)
            refresh()
    }

    function refresh() {
        if (identifyList)
            identifyList.refresh()
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        switch (event) {
        case HandleControllerListener.MOUNT_COARSE_ALIGN:
            refreshButton.clicked()
            return
        case HandleControllerListener.UI_TAB:
            tabBar.currentIndex = (tabBar.currentIndex + 1) % tabBar.count
            return
        }
    }

    background: null

    // The list below handles up, down and OK itself.
    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !(typeof inj_mainUIUtil !== "undefined" && inj_mainUIUtil.headerPopupOpened)
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    Connections {
        target: root.identifyList
        ignoreUnknownSignals: true
        function onReadError() {
            if (typeof inj_toaster !== "undefined" && inj_toaster)
                inj_toaster.show(qsTr("Cannot read mount position"))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabBar
            objectName: "tabBar"
            Layout.fillWidth: true
            Layout.minimumHeight: 50
            // The source outlives the page: a page opened again shows the
            // tab last chosen.
            currentIndex: root.identifyList && root.identifyList.useDeviceOri ? 1 : 0
            onCurrentIndexChanged: {
                if (root.identifyList)
                    root.identifyList.useDeviceOri = currentIndex === 1
            }

            Repeater {
                model: [qsTr("Telescope Orientation"), qsTr("Device Orientation")]
                UI_TabButton {
                    required property string modelData
                    text: modelData
                    height: tabBar.height
                }
            }
        }

        UI_InfoHeader { title: qsTr("Azimuth/Altitude") }
        UI_ListRow {
            Layout.minimumHeight: 36
            rowBottomDivider: false
            Label {
                objectName: "azAltText"
                Layout.fillWidth: true
                text: root.identifyList ? root.identifyList.azAlt : ""
                font.pixelSize: 15
            }
        }

        UI_InfoHeader { title: qsTr("R.A./Dec") }
        UI_ListRow {
            Layout.minimumHeight: 36
            rowBottomDivider: false
            Label {
                objectName: "raDecText"
                Layout.fillWidth: true
                text: root.identifyList ? root.identifyList.raDec : ""
                font.pixelSize: 15
            }
        }

        UI_InfoHeader { title: qsTr("Objects Nearby") }
        UI_ListRow {
            rowBottomDivider: false
            Item { Layout.fillWidth: true }
            UI_Button {
                id: refreshButton
                objectName: "refreshButton"
                text: qsTr("Refresh")
                enabled: !!root.identifyList
                onClicked: root.refresh()
            }
        }

        BaseAstroListPage {
            id: listPage
            objectName: "listPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            hasSearchText: false
            listModel: root.identifyList ? root.identifyList.list : []
            // A new list starts without a current row, so that no object
            // looks picked before the user picks one.
            Connections {
                target: listPage.listView
                function onModelChanged() { listPage.listView.currentIndex = -1 }
            }
            onSelectedIndex: function (index) {
                if (root.identifyList && root.objectInfoPage)
                    root.objectInfoPage.go(root.identifyList.getAstroObj(index))
            }
        }
    }
}
