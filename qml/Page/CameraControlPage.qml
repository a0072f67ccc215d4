import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The camera on the mount's shutter-release port. Timer: exposure groups
// (n photos of s seconds with p seconds of pause after each) run one after
// the other. Bulb: the shutter stays open while the button is held. The
// game controller walks the shown tab's buttons (the groups' own too), its
// tab key changes the tab, and OK on Bulb Shutter holds it open while held.
UI_ControllerPage {
    id: root

    readonly property var camera: inj_cameraControl
    readonly property var groups: camera.list
    property bool editing: false
    // The three columns of a group's row (photos, exposure, pause) share
    // the row with its 60 pixels wide button; the titles above use the same
    // width so that each stands over its column.
    readonly property int rowButtonWidth: 60
    readonly property int columnSpacing: 5
    readonly property real columnWidth: Math.max(0, (width - 20 - rowButtonWidth - 3 * columnSpacing) / 3)

    function toast(text) {
        if (typeof inj_toaster !== "undefined" && inj_toaster)
            inj_toaster.show(text)
    }

    // The groups' row buttons, as their rows are made and let go.
    property var rowButtons: []
    function rowButtonMade(button) {
        rowButtons = rowButtons.concat([button])
    }
    function rowButtonGone(button) {
        rowButtons = rowButtons.filter(function (b) { return b !== button })
    }

    focusControls: tabBar.currentIndex === 1
                   ? [bulbButton]
                   : [startButton, addButton, editButton].concat(
                         rowButtons.slice().sort(function (a, b) { return a.rowIndex - b.rowIndex }))

    function openGroup(index) {
        var group = camera.load(index)
        if (group)
            inj_stackView.push("qrc:/Page/ExposureGroupPage.qml", { profile: group })
    }

    function deleteGroup(index) {
        var list = groups.slice()
        list.splice(index, 1)
        camera.list = list
    }

    // One column of a group's row: the target and, while the programme
    // runs, its progress.
    component Cell: ColumnLayout {
        id: cell
        property string target
        property string progress
        Layout.preferredWidth: root.columnWidth
        Layout.maximumWidth: root.columnWidth
        spacing: 0
        Label {
            Layout.fillWidth: true
            text: cell.target
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: root.camera.isRunning
            elide: Text.ElideRight
            text: cell.progress
            font.pixelSize: 12
            opacity: 0.8
        }
    }

    // A column's title.
    component Title: Label {
        Layout.preferredWidth: root.columnWidth
        Layout.maximumWidth: root.columnWidth
        elide: Text.ElideRight
        font.pixelSize: 12
    }

    StackView.onActivating: tabBar.currentIndex = camera.isBulb ? 1 : 0

    // The tab key, and the bulb held open while OK is held, beside the keys
    // the page base handles.
    onControllerEvent: function(event, key, keyAction, value) {
        if (event === HandleControllerListener.UI_TAB && keyAction === HandleController.DOWN) {
            tabBar.currentIndex = (tabBar.currentIndex + 1) % tabBar.count
        } else if (event === HandleControllerListener.UI_OK && root.focusedControl === bulbButton
                   && bulbButton.enabled) {
            if (keyAction === HandleController.DOWN)
                root.camera.shutterOnOff(true)
            else if (keyAction === HandleController.UP)
                root.camera.shutterOnOff(false)
        }
    }

    Connections {
        target: root.camera
        function onTaskDone() { root.toast(qsTr("Groups exposure finished")) }
        function onInvalidValue(message) { root.toast(message) }
        function onIsRunningChanged() {
            if (root.camera.isRunning)
                root.editing = false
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
            onCurrentIndexChanged: {
                root.camera.isBulb = currentIndex === 1
                root.clearFocus()
            }
            UI_TabButton { text: qsTr("Timer"); height: tabBar.height }
            UI_TabButton { text: qsTr("Bulb"); height: tabBar.height }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex

            // Timer.
            ColumnLayout {
                spacing: 0

                UI_Button {
                    id: startButton
                    objectName: "startButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 10
                    Layout.preferredWidth: 160
                    text: root.camera.isRunning ? qsTr("Stop") : qsTr("Start")
                    enabled: root.camera.isRunning || (root.connected && root.groups.length > 0)
                    onClicked: {
                        if (root.camera.isRunning)
                            root.camera.stopTask()
                        else
                            root.camera.startTask()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    Layout.topMargin: 10
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Exposure Groups")
                        font.bold: true
                    }
                    UI_Button {
                        id: addButton
                        objectName: "addButton"
                        flat: true
                        text: qsTr("Add")
                        enabled: !root.camera.isRunning
                        onClicked: root.camera.add()
                    }
                    UI_Button {
                        id: editButton
                        objectName: "editButton"
                        flat: true
                        text: root.editing ? qsTr("Done") : qsTr("Edit")
                        enabled: !root.camera.isRunning
                        onClicked: root.editing = !root.editing
                    }
                }

                // Column titles.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    spacing: root.columnSpacing
                    opacity: 0.7
                    Title { objectName: "photosTitle"; text: qsTr("Photos") }
                    Title { objectName: "exposureTitle"; text: qsTr("Exposure") }
                    Title { objectName: "pauseTitle"; text: qsTr("Pause") }
                    Item { Layout.fillWidth: true }
                }

                ListView {
                    id: groupList
                    objectName: "groupList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: root.groups
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    delegate: UI_ListRow {
                        id: groupRow
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        rowTopDivider: index === 0
                        opacity: modelData.enExposure ? 1 : 0.5

                        Cell {
                            objectName: "photosCell"
                            target: String(groupRow.modelData.photos)
                            progress: groupRow.modelData.photosCur
                        }
                        Cell {
                            objectName: "exposureCell"
                            target: groupRow.modelData.exposureSec + "s"
                            progress: groupRow.modelData.exposureCur
                        }
                        Cell {
                            objectName: "pauseCell"
                            target: groupRow.modelData.photoIntervalSec + "s"
                            progress: groupRow.modelData.photoIntervalCur
                        }
                        UI_Button {
                            objectName: "rowButton"
                            readonly property int rowIndex: groupRow.index
                            Component.onCompleted: root.rowButtonMade(this)
                            Component.onDestruction: root.rowButtonGone(this)
                            Layout.preferredWidth: root.rowButtonWidth
                            flat: true
                            enabled: !root.camera.isRunning
                            text: root.editing ? qsTr("Delete") : "..."
                            onClicked: {
                                if (root.editing)
                                    root.deleteGroup(groupRow.index)
                                else
                                    root.openGroup(groupRow.index)
                            }
                        }
                    }
                }
            }

            // Bulb.
            ColumnLayout {
                spacing: 20

                Item { Layout.fillHeight: true }
                Label {
                    objectName: "countText"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.camera.count
                    font.pixelSize: 64
                }
                UI_Button {
                    id: bulbButton
                    objectName: "bulbButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 80
                    text: qsTr("Bulb Shutter")
                    enabled: root.connected
                    onPressed: root.camera.shutterOnOff(true)
                    onReleased: root.camera.shutterOnOff(false)
                    onCanceled: root.camera.shutterOnOff(false)
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
