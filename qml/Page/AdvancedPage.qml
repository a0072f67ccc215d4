import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The mount's advanced settings: auxiliary encoders, guiding rates, the
// pier side of the next Go-Tos, the meridian flip of trail points, the
// permission to point at the Sun, the pointing model's compensation and
// the fine speed correction of this mount.
UI_ControllerPage {
    id: root

    readonly property bool isEQ: connected && mount.mountMode === MountMode.EQ
    // Without a mount the trail-point settings still apply to the next
    // equatorial one; an alt-az mount has no meridian flip.
    readonly property bool showEqRows: !connected || mount.mountMode === MountMode.EQ
    readonly property var listMaker: typeof inj_trailPointsListMaker !== "undefined" ? inj_trailPointsListMaker : null
    readonly property var perMountData: typeof inj_perMountData !== "undefined" ? inj_perMountData : null
    readonly property var settings: inj_catalogSettings

    focusControls: [encoderSwitch, guideRate1, guideRate2, flipBox, meridianFlipSwitch, thresholdField, sunSwitch,
        compensationButton, speedField]

    function readData2UI() {
        encoderSwitch.checked = connected && mount.hasDualEncoders() && mount.lastEnableDualEncoders()
        guideRate1.tr_setFromValue(inj_appCore.autoguiderRate1)
        guideRate2.tr_setFromValue(inj_appCore.autoguiderRate2)
        flipBox.tr_setFromValue(connected ? mount.flippingMode : FlippingMode.Auto)
        meridianFlipSwitch.checked = !!listMaker && listMaker.eqMeridianFlip
        if (listMaker)
            thresholdField.setValue(listMaker.eqMeridianFlip_ThreshDeg)
        sunSwitch.checked = settings.enableObserveSun
        if (perMountData)
            speedField.setValue(Math.round((perMountData.speedFineAdjustmentFactor - 1) * 1e6))
    }

    function observeSunToggled(on) {
        if (!on) {
            settings.enableObserveSun = false
            return
        }
        // On only once the user has confirmed the warning.
        sunSwitch.checked = false
        sunPopup.open()
    }

    function precisionText() {
        if (!connected)
            return ""
        return qsTr("Tuning Resolution") + ": " + (mount.speedFineAdjustmentPrecision * 1e6).toFixed(4) + " "
                + qsTr("ppm")
    }

    Component.onCompleted: readData2UI()
    StackView.onActivating: readData2UI()
    StackView.onDeactivating: readData2UI()

    Connections {
        target: root.mountConnection
        ignoreUnknownSignals: true
        function onMountChanged_q() { root.readData2UI() }
    }

    PopupObsSun {
        id: sunPopup
        objectName: "sunPopup"
        onAnswered: function (allowed) {
            root.settings.enableObserveSun = allowed
            sunSwitch.checked = allowed
        }
    }

    component GuideRateBox: UI_TranslatableComboBox {
        Layout.preferredWidth: 190
        Layout.rightMargin: 10
        enabled: root.connected
        tr_model: [
            { value: GuidingSpeed.X125, text: qsTr("0.125x Sidereal") },
            { value: GuidingSpeed.X25, text: qsTr("0.25x Sidereal") },
            { value: GuidingSpeed.X5, text: qsTr("0.5x Sidereal") },
            { value: GuidingSpeed.X75, text: qsTr("0.75x Sidereal") },
            { value: GuidingSpeed.Sidereal, text: qsTr("Sidereal") }
        ]
        tr_modelToString: function (item) { return item.text }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: root.placeFrame()

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            UI_Row {
                paramText: qsTr("Auxiliary Encoder")
                UI_Switch {
                    id: encoderSwitch
                    objectName: "encoderSwitch"
                    Layout.rightMargin: 10
                    enabled: root.connected && root.mount.hasDualEncoders()
                    onToggled: root.mount.setEnableDualEncodersAsync(checked)
                }
            }

            UI_Row {
                paramText: qsTr("Guiding Rate R.A./Az")
                GuideRateBox {
                    id: guideRate1
                    objectName: "guideRate1"
                    onActivated: root.mount.setGuidingSpeed(true, tr_currentValue)
                }
            }

            UI_Row {
                paramText: qsTr("Guiding Rate Dec/Alt")
                GuideRateBox {
                    id: guideRate2
                    objectName: "guideRate2"
                    onActivated: root.mount.setGuidingSpeed(false, tr_currentValue)
                }
            }

            UI_Row {
                paramText: qsTr("Flipping Mode")
                UI_TranslatableComboBox {
                    id: flipBox
                    objectName: "flipBox"
                    Layout.preferredWidth: 190
                    Layout.rightMargin: 10
                    enabled: root.isEQ
                    tr_model: [
                        { value: FlippingMode.Auto, text: qsTr("Auto") },
                        { value: FlippingMode.No, text: qsTr("No (Once)") },
                        { value: FlippingMode.Yes, text: qsTr("Forced (Once)") }
                    ]
                    tr_modelToString: function (item) { return item.text }
                    onActivated: root.mount.flippingMode = tr_currentValue
                }
            }

            UI_Row {
                visible: root.showEqRows
                paramText: qsTr("Trail Points Meridian Flip")
                UI_Switch {
                    id: meridianFlipSwitch
                    objectName: "meridianFlipSwitch"
                    Layout.rightMargin: 10
                    enabled: !!root.listMaker
                    onToggled: root.listMaker.setEqMeridianFlip(checked)
                }
            }

            UI_Row {
                visible: root.showEqRows && meridianFlipSwitch.checked
                paramText: qsTr("Threshold (Deg)")
                UI_NumberField {
                    id: thresholdField
                    objectName: "thresholdField"
                    Layout.preferredWidth: 160
                    Layout.rightMargin: 10
                    minValue: 0
                    maxValue: 90
                    step: 1
                    errorText: qsTr("Enter a whole number of degrees from 0 to 90")
                    onValueEdited: function (value) { root.listMaker.setEqMeridianFlip_ThreshDeg(value) }
                }
            }

            UI_Row {
                paramText: qsTr("Observe Sun")
                UI_Switch {
                    id: sunSwitch
                    objectName: "sunSwitch"
                    Layout.rightMargin: 10
                    onToggled: root.observeSunToggled(checked)
                }
            }

            UI_Row {
                paramText: qsTr("Alignment Compensation")
                onLabelClicked: {
                    if (compensationButton.enabled)
                        compensationButton.clicked()
                }
                UI_Button {
                    id: compensationButton
                    objectName: "compensationButton"
                    Layout.rightMargin: 10
                    flat: true
                    text: "\u203A"
                    font.pixelSize: 22
                    enabled: PageFiles.exists("qrc:/Page/AlignCompensationPage.qml")
                    onClicked: inj_stackView.push("qrc:/Page/AlignCompensationPage.qml")
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 0

                Label {
                    objectName: "precisionText"
                    Layout.leftMargin: 10
                    visible: text.length > 0
                    text: root.precisionText()
                    opacity: 0.8
                }

                UI_Row {
                    paramText: qsTr("Speed Compensation (\u00B1ppm)")
                    UI_NumberField {
                        id: speedField
                        objectName: "speedField"
                        Layout.preferredWidth: 160
                        Layout.rightMargin: 10
                        enabled: root.connected && !!root.perMountData
                        minValue: -9999
                        maxValue: 9999
                        step: 1
                        errorText: qsTr("Enter a whole number of ppm from -9999 to 9999")
                        onValueEdited: function (value) {
                            root.perMountData.speedFineAdjustmentFactor = 1 + value / 1000000
                        }
                    }
                }
            }
        }
    }
}
