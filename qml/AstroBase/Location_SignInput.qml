import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "CommonUI"

// The two-way hemisphere selector: "North" | "South" for latitude,
// "West" | "East" for longitude. Index 0 is the positive side.
Item {
    id: root

    property bool isLatitude: true
    // The game controller's focus frame.
    property bool hasBorderColor: false
    readonly property alias btn: bar

    function setSign(x) {
        bar.currentIndex = x >= 0 ? 0 : 1
    }

    function getSign() {
        return bar.currentIndex === 1 ? -1 : 1
    }

    implicitWidth: 150
    implicitHeight: 50
    Layout.preferredWidth: 150
    Layout.minimumHeight: 50

    TabBar {
        id: bar
        anchors.fill: parent
        currentIndex: 0

        UI_TabButton {
            objectName: "positive"
            text: root.isLatitude ? qsTr("North") : qsTr("West")
            height: bar.height
        }
        UI_TabButton {
            objectName: "negative"
            text: root.isLatitude ? qsTr("South") : qsTr("East")
            height: bar.height
        }
    }

    UI_FocusFrame {
        anchors.fill: parent
        shown: root.hasBorderColor
    }
}
