import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// One sky object ("inj_objectInfoPage"): a warning when a Go-To to it is
// refused, Go-To and (altazimuth mounts) point-and-track, and its details.
// The catalogue lists, the identify page and the deep-sky search open it
// with go(object). The game controller walks the two buttons, and its Go-To
// key presses Go To.
UI_ControllerPage {
    id: root

    // Start-up hands the list over; a window without it shows nothing here.
    readonly property var list: typeof inj_objectInfoList !== "undefined" ? inj_objectInfoList : null
    readonly property var prohibition: list ? list.slewToProhibition : undefined
    readonly property bool refused: prohibition !== undefined && prohibition !== null
    readonly property bool landscape: width > height

    function go(ao) {
        list.astroObjShow(ao)
        inj_stackView.ensureShow(root)
    }

    function warningText() {
        if (!refused)
            return ""
        if (prohibition === SlewToProhibition.AltitudeOutOfRange)
            return qsTr("Altitude outside of limits")
        if (prohibition === SlewToProhibition.TooCloseToSun)
            return qsTr("Too close to Sun")
        return ""
    }

    focusControls: [gotoButton, pointAndTrackButton]
    goToControl: gotoButton

    StackView.onActivating: list.setUpdating(true)
    StackView.onDeactivating: list.setUpdating(false)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "prohibitionWarning"
            visible: root.connected && root.refused
            Layout.fillWidth: true
            Layout.topMargin: 6
            horizontalAlignment: Text.AlignHCenter
            text: root.warningText()
            color: inj_nightManager.isNight ? "red" : "#D32F2F"
            font.bold: true
            wrapMode: Text.Wrap
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            columns: root.landscape ? 2 : 1
            columnSpacing: 10
            rowSpacing: 0

            UI_Button {
                id: gotoButton
                objectName: "gotoButton"
                Layout.fillWidth: true
                text: qsTr("Go To")
                enabled: root.connected && !root.refused
                onClicked: root.list.startGoTo()
            }

            UI_Button {
                id: pointAndTrackButton
                objectName: "pointAndTrackButton"
                Layout.fillWidth: true
                text: qsTr("Point and Track")
                visible: !!root.mount && root.mount.mountMode === MountMode.AZ
                enabled: root.connected && !root.refused
                onClicked: root.list.startPointAndTrack()
            }
        }

        SectionListView {
            objectName: "objectInfoList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.list ? root.list.listModel : null
        }
    }
}
