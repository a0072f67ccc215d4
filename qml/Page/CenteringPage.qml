import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// Centring by hand after a Go-To ("inj_centering"), for the Go-To and the
// alignment procedures: the target, where it should be, where the device
// points, and the Centre button, which tells the procedure that owns the
// page that the object is centred. The slew pad shows while the page does;
// the button waits until the last move of each axis was positive.
Page {
    id: root

    property bool isLandscape: false
    property string targetName
    property string coordinate

    // Start-up hands these over; a window without them shows nothing here.
    readonly property var stub: typeof inj_centeringUIStub !== "undefined" ? inj_centeringUIStub : null
    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property var oriSensor: typeof inj_oriSensor !== "undefined" ? inj_oriSensor : null
    readonly property bool connected: !!mountConnection && mountConnection.connected

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            centerButton.hasBorderColor = true
            centerButton.forceActiveFocus()
            return
        case HandleControllerListener.UI_OK:
            if (centerButton.enabled)
                centerButton.clicked()
            return
        }
    }

    StackView.onActivating: {
        inj_mainUIUtil.showFooter.push(true, root)
        if (oriSensor)
            oriSensor.requestPeriodicUpdate(true)
    }
    StackView.onDeactivating: {
        inj_mainUIUtil.showFooter.pop(root)
        if (oriSensor)
            oriSensor.requestPeriodicUpdate(false)
        if (stub)
            stub.onClose()
        centerButton.hasBorderColor = false
    }

    Connections {
        target: root.stub
        ignoreUnknownSignals: true
        function onShouldShow(targetName, coord) {
            root.targetName = targetName
            root.coordinate = coord
            inj_stackView.ensureShow(root)
        }
        // The texts made again in another language; the page stays where it
        // is.
        function onRetranslated(targetName, coord) {
            root.targetName = targetName
            root.coordinate = coord
        }
        function onShouldInclusivePop() {
            inj_stackView.inclusivePop(root)
        }
    }

    Connections {
        target: root.mountConnection
        function onMountChanged_q() {
            if (!root.mountConnection.connected)
                inj_stackView.inclusivePop(root)
        }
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
        anchors.margins: 10
        spacing: 6

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Manually Center")
            font.pixelSize: 22
            font.bold: true
        }

        Label {
            objectName: "targetName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.targetName
            font.pixelSize: 20
            wrapMode: Text.Wrap
        }

        UI_Row {
            rowTopDivider: true
            paramText: qsTr("Target")
            Label {
                objectName: "coordinate"
                Layout.fillWidth: true
                Layout.rightMargin: 10
                horizontalAlignment: Text.AlignRight
                text: root.coordinate
                font.family: "monospace"
            }
        }

        UI_Row {
            paramText: qsTr("Device")
            Label {
                objectName: "deviceOrientation"
                Layout.fillWidth: true
                Layout.rightMargin: 10
                horizontalAlignment: Text.AlignRight
                text: root.oriSensor ? root.oriSensor.azAltString : ""
                font.family: "monospace"
            }
        }

        Item { Layout.fillHeight: true }

        UI_Button {
            id: centerButton
            objectName: "centerButton"
            property bool hasBorderColor: false
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(root.width - 20, 240)
            text: qsTr("Center")
            enabled: root.connected && !!root.stub && root.stub.centerButtonReady
            highlighted: hasBorderColor
            onClicked: root.stub.center()
        }
    }
}
