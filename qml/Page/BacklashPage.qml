import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// The gear play of each axis, taken up before a slow motion reverses the
// axis: 0 to 0.5 degree in steps of one arc-minute.
UI_ControllerPage {
    id: root

    readonly property real stepRad: 0.5 / 30 * Math.PI / 180
    readonly property real maxRad: 0.5 * Math.PI / 180

    focusControls: [axis1, axis2]

    function readData2UI() {
        axis1.value = inj_appCore.backlashAxis1
        axis2.value = inj_appCore.backlashAxis2
    }

    Component.onCompleted: readData2UI()
    StackView.onActivating: readData2UI()

    component BacklashSlider: UI_Slider {
        enabled: root.connected
        valueMin: 0
        valueMax: root.maxRad
        stepSize: root.stepRad
        valueText: inj_appCore.backlash_getText(value)
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        BacklashSlider {
            id: axis1
            objectName: "axis1Slider"
            titleText: qsTr("R.A./Azimuth")
            onHasChanged: inj_appCore.backlashAxis1 = value
        }

        BacklashSlider {
            id: axis2
            objectName: "axis2Slider"
            titleText: qsTr("Dec/Altitude")
            onHasChanged: inj_appCore.backlashAxis2 = value
        }
    }
}
