import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// One exposure group: whether it runs, how many photos, and the seconds of
// each exposure and of the pause after it. The page covers the whole
// window, with its own header and Save. The game controller walks the
// controls and Save (plus and minus step a number); its cancel key goes
// back without saving, as the window's header, hidden here, would.
UI_ControllerPage {
    id: root

    property var profile: null

    readonly property bool acceptable: photosField.acceptable && exposureField.acceptable && pauseField.acceptable

    function readData2UI() {
        enabledSwitch.checked = profile.enExposure
        photosField.setValue(profile.photos)
        exposureField.setValue(Math.round(profile.exposureSec))
        pauseField.setValue(Math.round(profile.photoIntervalSec))
    }

    function save() {
        if (!acceptable)
            return
        profile.enExposure = enabledSwitch.checked
        profile.photos = Math.round(photosField.value)
        profile.exposureSec = Math.round(exposureField.value)
        profile.photoIntervalSec = Math.round(pauseField.value)
        inj_cameraControl.save(profile)
        inj_stackView.pop()
    }

    focusControls: [enabledSwitch, photosField, exposureField, pauseField, saveButton]

    Component.onCompleted: readData2UI()

    onControllerEvent: function(event, key, keyAction, value) {
        if (keyAction === HandleController.DOWN && event === HandleControllerListener.UI_CANCEL)
            inj_stackView.pop()
    }

    StackView.onActivating: {
        inj_mainUIUtil.showHeader.push(false)
        inj_mainUIUtil.showFooter.push(false)
    }
    StackView.onDeactivating: {
        inj_mainUIUtil.showHeader.pop()
        inj_mainUIUtil.showFooter.pop()
    }

    header: UI_PageHeader {
        title: qsTr("Exposure Group")
        actions: ToolButton {
            id: saveButton
            objectName: "saveButton"
            text: qsTr("Save")
            enabled: root.acceptable
            onClicked: root.save()
            UI_NightDisabledInk { control: saveButton }
        }
    }

    // Whole seconds, at least one: a group of no time never ends.
    component CountField: UI_NumberField {
        Layout.preferredWidth: 160
        Layout.rightMargin: 10
        minValue: 1
        maxValue: 999999
        decimals: 3
        shownDecimals: 0
        step: 1
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        UI_Row {
            paramText: qsTr("Enabled")
            UI_Switch {
                id: enabledSwitch
                objectName: "enabledSwitch"
                Layout.rightMargin: 10
            }
        }
        UI_Row {
            paramText: qsTr("Photos")
            CountField {
                id: photosField
                objectName: "photosField"
                errorText: qsTr("Enter a number of photos from 1 to 999999")
            }
        }
        UI_Row {
            paramText: qsTr("Exposure (Sec)")
            CountField {
                id: exposureField
                objectName: "exposureField"
                errorText: qsTr("Enter the exposure in seconds, from 1 to 999999")
            }
        }
        UI_Row {
            paramText: qsTr("Photo Pause (Sec)")
            CountField {
                id: pauseField
                objectName: "pauseField"
                errorText: qsTr("Enter the pause in seconds, from 1 to 999999")
            }
        }
    }
}
