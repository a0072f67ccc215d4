import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"
import "../Script/AppUI.js" as AppUI
import "../Script/NumberInput.js" as NumberInput

// The error terms of the pointing model in force, in arc-minutes: index
// error, collimation (CH) and non-perpendicularity (NP) of the axes, the
// polar axis's elevation and azimuth errors and the tilt of axis 1. CH and
// NP can be set by hand; they are written when the page is left.
UI_ControllerPage {
    id: root

    readonly property var container: inj_alignmentDataContainer

    focusControls: [chField, npField]
    // The texts shown on arrival: a term is written back only when the user
    // changed it, so that a visit does not round the model to one decimal.
    property string chShown
    property string npShown

    function shown(v) {
        return connected ? NumberInput.fixed(v, 1) : "0.0"
    }

    function readData2UI() {
        idText.value = shown(container.idAmin)
        chField.setValue(connected ? container.chAmin : 0)
        npField.setValue(connected ? container.npAmin : 0)
        chShown = chField.text
        npShown = npField.text
        melText.value = shown(container.melAmin)
        mazText.value = shown(container.mazAmin)
        tiltText.value = shown(container.tiltAmin)
    }

    function writeBack() {
        if (!connected)
            return
        if (chField.acceptable && chField.text !== chShown)
            container.chAmin = chField.value
        if (npField.acceptable && npField.text !== npShown)
            container.npAmin = npField.value
    }

    StackView.onActivating: readData2UI()
    StackView.onDeactivating: writeBack()

    Connections {
        target: root.mountConnection
        ignoreUnknownSignals: true
        function onMountChanged_q() {
            if (!root.mountConnection.connected)
                AppUI.stackView_inclusivePop(inj_stackView, root)
        }
    }

    component ValueRow: UI_Row {
        property alias value: valueLabel.text
        Label {
            id: valueLabel
            Layout.rightMargin: 10
        }
    }

    component TermField: UI_NumberField {
        Layout.preferredWidth: 180
        Layout.rightMargin: 10
        enabled: root.connected
        minValue: -18000
        maxValue: 18000
        decimals: 1
        step: 0.1
        errorText: qsTr("Enter arc-minutes from -18000.0 to 18000.0")
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        ValueRow { id: idText; objectName: "idRow"; paramText: qsTr("ID (arcmin)") }
        UI_Row {
            paramText: qsTr("CH (arcmin)")
            TermField { id: chField; objectName: "chField" }
        }
        UI_Row {
            paramText: qsTr("NP (arcmin)")
            TermField { id: npField; objectName: "npField" }
        }
        ValueRow { id: melText; objectName: "melRow"; paramText: qsTr("Mel (arcmin)") }
        ValueRow { id: mazText; objectName: "mazRow"; paramText: qsTr("Maz (arcmin)") }
        ValueRow { id: tiltText; objectName: "tiltRow"; paramText: qsTr("Tilt (arcmin)") }
    }
}
