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
// with go(object).
Page {
    id: root

    // Start-up hands the list over; a window without it shows nothing here.
    readonly property var list: typeof inj_objectInfoList !== "undefined" ? inj_objectInfoList : null
    readonly property var mount: typeof inj_mountConnection !== "undefined" && inj_mountConnection
                                 ? inj_mountConnection.mount : null
    readonly property bool connected: !!mount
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

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
            focusCycle.move(-1)
            return
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            focusCycle.move(1)
            return
        case HandleControllerListener.UI_OK:
            if (focusCycle.current && focusCycle.current.enabled)
                focusCycle.current.clicked()
            return
        case HandleControllerListener.MOUNT_GOTO_STOP:
            if (gotoButton.enabled)
                gotoButton.clicked()
            return
        }
    }

    StackView.onActivating: list.setUpdating(true)
    StackView.onDeactivating: list.setUpdating(false)
    onVisibleChanged: focusCycle.clear()

    UI_FocusCycle {
        id: focusCycle
        elements: [gotoButton, pointAndTrackButton]
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !inj_mainUIUtil.headerPopupOpened
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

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

            Button {
                id: gotoButton
                objectName: "gotoButton"
                property bool hasBorderColor: false
                Layout.fillWidth: true
                text: qsTr("Go To")
                enabled: root.connected && !root.refused
                highlighted: hasBorderColor
                onClicked: root.list.startGoTo()
            }

            Button {
                id: pointAndTrackButton
                objectName: "pointAndTrackButton"
                property bool hasBorderColor: false
                Layout.fillWidth: true
                text: qsTr("Point and Track")
                visible: !!root.mount && root.mount.mountMode === MountMode.AZ
                enabled: root.connected && !root.refused
                highlighted: hasBorderColor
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
