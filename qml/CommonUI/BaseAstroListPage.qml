import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../Script/NightInk.js" as NightInk

// The base of every object list: a search field above a list of two-line
// rows (`a` left and `b` right, then `c` left and `d` right). A row whose
// isEnableListItem is false is drawn faded but can still be picked; the
// page that owns the list decides what picking it does. The game
// controller moves the current row and OK picks it. A page disabled at
// night (a list that waits for the mount) shows its texts in the night's dim
// red rather than the style's grey.
Page {
    id: root

    component ListText: Label {
        color: enabled ? Material.foreground : NightInk.disabled(Material.hintTextColor)
    }

    property bool hasSearchText: true
    property bool enableHandlerControl: true
    property var listModel: []
    property bool loadingList: false
    // Shown in place of an empty list.
    property string emptyText: qsTr("No objects")
    property alias searchText: searchField.text
    readonly property alias listView: list

    signal selectedIndex(int index)

    readonly property bool night: typeof inj_nightManager !== "undefined" && inj_nightManager.isNight
    readonly property bool headerPopupOpen: typeof inj_mainUIUtil !== "undefined" && !!inj_mainUIUtil.headerPopupOpened

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        var n = list.count
        switch (event) {
        case HandleControllerListener.UI_UP:
            if (n > 0)
                list.currentIndex = Math.max(0, list.currentIndex - 1)
            return
        case HandleControllerListener.UI_DOWN:
            if (n > 0)
                list.currentIndex = Math.min(n - 1, list.currentIndex + 1)
            return
        case HandleControllerListener.UI_OK:
            if (list.currentIndex >= 0 && list.currentIndex < n)
                root.selectedIndex(list.currentIndex)
            return
        }
    }

    // A list shown anew starts without a current row.
    onVisibleChanged: list.currentIndex = -1

    background: null

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && root.enableHandlerControl && !root.headerPopupOpen
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UI_TextInput {
            id: searchField
            objectName: "searchField"
            visible: root.hasSearchText
            Layout.minimumHeight: 50
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            hasIconSearch: true
            hasCloseBtn: text.length > 0
            placeholderText: qsTr("Search")
            inputMethodHints: Qt.ImhNoPredictiveText
        }

        ListView {
            id: list
            objectName: "listView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: -1
            model: root.listModel
            // A search that narrows the list to a few rows and widens it
            // again takes rows from the pool instead of making them anew.
            reuseItems: true
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index

                width: ListView.view.width
                height: 48
                padding: 0
                opacity: modelData.isEnableListItem ? 1 : 0.5
                highlighted: ListView.isCurrentItem
                onClicked: {
                    list.currentIndex = index
                    root.selectedIndex(index)
                }

                background: Rectangle {
                    color: row.highlighted ? (root.night ? Qt.rgba(70 / 255, 70 / 255, 70 / 255, 1)
                                                         : Qt.rgba(205 / 255, 205 / 255, 205 / 255, 1))
                                           : "transparent"
                    Rectangle {
                        visible: row.index > 0
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        height: 1
                        color: root.night ? "#80FF0000" : "grey"
                    }
                }

                contentItem: RowLayout {
                    spacing: 6

                    GridLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 10
                        columns: 2
                        rowSpacing: 0
                        columnSpacing: 8

                        ListText {
                            objectName: "textA"
                            Layout.fillWidth: true
                            text: row.modelData.a
                            elide: Text.ElideRight
                            font.pixelSize: 15
                        }
                        ListText {
                            objectName: "textB"
                            Layout.alignment: Qt.AlignRight
                            text: row.modelData.b
                            opacity: 0.8
                            font.pixelSize: 13
                        }
                        ListText {
                            objectName: "textC"
                            Layout.fillWidth: true
                            text: row.modelData.c
                            elide: Text.ElideRight
                            opacity: 0.8
                            font.pixelSize: 13
                        }
                        ListText {
                            objectName: "textD"
                            Layout.alignment: Qt.AlignRight
                            text: row.modelData.d
                            opacity: 0.8
                            font.pixelSize: 13
                        }
                    }

                    ListText {
                        Layout.rightMargin: 10
                        text: "\u203A"
                        font.pixelSize: 26
                        opacity: 0.6
                    }
                }
            }
        }
    }

    ListText {
        objectName: "emptyText"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: !root.loadingList && list.count === 0
        text: root.emptyText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        opacity: 0.8
    }

    UI_BusyIndicator {
        objectName: "busy"
        anchors.centerIn: parent
        running: root.loadingList
        visible: running
    }
}
