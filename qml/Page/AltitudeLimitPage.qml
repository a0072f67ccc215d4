import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The Go-To altitude limits and whether the catalogue lists leave out what
// is below the lower one. The game controller moves a focus over the two
// sliders and the switch; plus and minus step the focused slider, OK
// toggles the switch.
Page {
    id: root

    readonly property var altRange: inj_altRange
    readonly property var settings: inj_catalogSettings
    readonly property var focusItems: [upperFrame, lowerFrame, catalogSwitch]
    property int focusIndex: -1

    function toDeg(rad) { return Math.round(rad * 180 / Math.PI) }
    function toRad(deg) { return deg * Math.PI / 180 }

    function readData2UI() {
        upper.value = toDeg(altRange.maxAlt)
        lower.value = toDeg(altRange.minAlt)
        catalogSwitch.checked = settings.enableAltRangeViewFilter
    }

    function writeUpper() { altRange.maxAlt = toRad(upper.value) }
    function writeLower() { altRange.minAlt = toRad(lower.value) }

    function stepSlider(slider, direction) {
        var v = Math.min(slider.valueMax, Math.max(slider.valueMin, slider.value + direction * slider.stepSize))
        if (v === slider.value)
            return
        slider.value = v
        slider.hasChanged()
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        var n = focusItems.length
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
            focusIndex = focusIndex <= 0 ? n - 1 : focusIndex - 1
            return
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            focusIndex = focusIndex < 0 || focusIndex >= n - 1 ? 0 : focusIndex + 1
            return
        case HandleControllerListener.UI_ADD:
        case HandleControllerListener.UI_MINUS:
            var direction = event === HandleControllerListener.UI_ADD ? 1 : -1
            if (focusIndex === 0)
                stepSlider(upper, direction)
            else if (focusIndex === 1)
                stepSlider(lower, direction)
            return
        case HandleControllerListener.UI_OK:
            if (focusIndex === 2) {
                catalogSwitch.toggle()
                catalogSwitch.toggled()
            }
            return
        }
    }

    Component.onCompleted: readData2UI()
    StackView.onActivating: {
        focusIndex = -1
        readData2UI()
    }

    background: null

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !inj_mainUIUtil.headerPopupOpened
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            UI_Slider {
                id: upper
                objectName: "upperSlider"
                titleText: qsTr("Upper Go To Limit")
                valueText: Math.round(value) + "\u00B0"
                valueMin: 60
                valueMax: 90
                stepSize: 1
                onHasChanged: root.writeUpper()
                UI_FocusFrame { id: upperFrame; anchors.fill: parent; shown: root.focusIndex === 0 }
            }

            UI_Slider {
                id: lower
                objectName: "lowerSlider"
                titleText: qsTr("Lower Go To Limit")
                valueText: Math.round(value) + "\u00B0"
                valueMin: -10
                valueMax: 30
                stepSize: 1
                onHasChanged: root.writeLower()
                UI_FocusFrame { id: lowerFrame; anchors.fill: parent; shown: root.focusIndex === 1 }
            }

            UI_Row {
                paramText: qsTr("Catalog Filter")
                UI_Switch {
                    id: catalogSwitch
                    objectName: "catalogSwitch"
                    Layout.rightMargin: 10
                    hasBorderColor: root.focusIndex === 2
                    onToggled: root.settings.enableAltRangeViewFilter = checked
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.margins: 10
                text: qsTr("Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.")
                wrapMode: Text.Wrap
                opacity: 0.8
            }
        }
    }
}
