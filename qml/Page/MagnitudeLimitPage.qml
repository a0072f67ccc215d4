import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// The magnitude filter of the catalogue lists: on or off, and the faintest
// star and the faintest other object listed while it is on.
Page {
    id: root

    readonly property var settings: inj_catalogSettings

    function readData2UI() {
        filterSwitch.checked = settings.enableVmagFilter
        starField.setValue(settings.maxStarVmag)
        otherField.setValue(settings.maxDsoVmag)
    }

    Component.onCompleted: readData2UI()
    StackView.onActivating: readData2UI()

    background: null

    component VmagField: UI_NumberField {
        Layout.preferredWidth: 190
        Layout.rightMargin: 10
        minValue: -99
        maxValue: 99
        decimals: 1
        step: 0.2
        errorText: qsTr("Enter a magnitude from -99.0 to 99.0")
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        UI_Row {
            paramText: qsTr("Magnitude Filter")
            UI_Switch {
                id: filterSwitch
                objectName: "filterSwitch"
                Layout.rightMargin: 10
                onToggled: root.settings.enableVmagFilter = checked
            }
        }

        UI_Row {
            paramText: qsTr("Faintest Star")
            enabled: filterSwitch.checked
            VmagField {
                id: starField
                objectName: "starField"
                onValueEdited: function (value) { root.settings.maxStarVmag = value }
            }
        }

        UI_Row {
            paramText: qsTr("Faintest Other")
            enabled: filterSwitch.checked
            VmagField {
                id: otherField
                objectName: "otherField"
                onValueEdited: function (value) { root.settings.maxDsoVmag = value }
            }
        }
    }
}
