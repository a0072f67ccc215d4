import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Script/NightInk.js" as NightInk

// The polar-scope view: hemisphere tabs, the information rows and the
// reticle item ("inj_polarScopePaintedItem"), refreshed every 2 s while
// `activated`; the reticle follows the night mode.
ColumnLayout {
    id: root

    property bool activated: false
    property alias tabBar: tabBar

    function refresh() {
        inj_polarScopeInfo.update()
        inj_polarScopePaintedItem.update()
    }

    spacing: 0

    TabBar {
        id: tabBar
        Layout.fillWidth: true
        onCurrentIndexChanged: root.refresh()

        UI_TabButton { text: qsTr("Northern Hemisphere") }
        UI_TabButton { text: qsTr("Southern Hemisphere") }
    }

    // Rows made once, each reading its line by index: the information is
    // made anew at every refresh (its number of lines stays), and with it
    // as the model every refresh would destroy the rows and make new ones;
    // this layout lays out destroyed items when it is resized before its
    // next polish (see UI_MenuGrid).
    Repeater {
        model: inj_polarScopeInfo.infoList.length

        RowLayout {
            objectName: "infoRow"
            required property int index
            readonly property var modelData: inj_polarScopeInfo.infoList[index] || ({ field: "", fieldValue: "" })
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10

            Label {
                Layout.fillWidth: true
                text: modelData.field
            }
            Label { text: modelData.fieldValue }
        }
    }

    Item {
        id: drawingArea
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 100
    }

    Timer {
        interval: 2000
        repeat: true
        triggeredOnStart: true
        running: root.activated
        onTriggered: root.refresh()
    }

    Component.onCompleted: {
        var north = function () { return tabBar.currentIndex === 0 }
        inj_polarScopeInfo.north = Qt.binding(north)
        inj_polarScopePaintedItem.north = Qt.binding(north)
        inj_polarScopePaintedItem.night = Qt.binding(function () { return NightInk.isNight() })
        inj_polarScopePaintedItem.parent = drawingArea
        inj_polarScopePaintedItem.anchors.fill = drawingArea
    }

    // The two objects outlive this view: release them from it.
    Component.onDestruction: {
        inj_polarScopeInfo.north = inj_polarScopeInfo.north
        inj_polarScopePaintedItem.north = inj_polarScopePaintedItem.north
        inj_polarScopePaintedItem.night = inj_polarScopePaintedItem.night
        inj_polarScopePaintedItem.anchors.fill = undefined
        inj_polarScopePaintedItem.parent = null
    }
}
