import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// Developer settings, reached through the header's hidden test button.
// Nothing here is kept beyond the run except the angle precision and the
// correction algorithm's objects' own state.
Page {
    id: root

    readonly property var dev: typeof inj_devSetting !== "undefined" ? inj_devSetting : null
    readonly property var trailOption: typeof inj_trailPointsTestOption !== "undefined" ? inj_trailPointsTestOption
                                                                                         : null
    readonly property var pae: typeof inj_pae !== "undefined" ? inj_pae : null
    // Start-up may leave the photo store unset.
    readonly property var photoStore: typeof inj_photoStore !== "undefined" ? inj_photoStore : null
    readonly property bool connected: typeof inj_mountConnection !== "undefined" && !!inj_mountConnection
                                      && inj_mountConnection.connected

    function readData2UI() {
        stableMs.text = dev ? String(dev.autoAlign_trackingStableMs) : ""
        absSpeed.checked = !!trailOption && trailOption.useAbsSpeed
        morePrecision.checked = inj_qAstroFormatSettings.morePrecision
        paeAlgorithm.currentIndex = pae ? pae.algNumber : -1
        savePhotos.checked = !!photoStore && photoStore.logging
    }

    StackView.onActivating: readData2UI()

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            UI_Row {
                paramText: qsTr("Speed Compensation (\u00B1ppm) info")
                UI_Button {
                    objectName: "readPrecision"
                    Layout.rightMargin: 10
                    text: qsTr("Read")
                    enabled: !!root.dev
                    onClicked: {
                        precisionText.text = root.dev.speedFineAdjustmentPrecision_debugString()
                        // Without a mount, or with the emulated one (which
                        // has no motor controller to ask), there is nothing
                        // to show: say which rather than nothing.
                        if (precisionText.text.length === 0 && typeof inj_toaster !== "undefined" && inj_toaster)
                            inj_toaster.show(root.connected
                                             ? qsTr("No speed compensation details: the emulated mount has no motor controller")
                                             : qsTr("No speed compensation details: connect to a mount's motor controller"))
                    }
                }
            }

            TextArea {
                id: precisionText
                objectName: "precisionText"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                visible: text.length > 0
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: "monospace"
            }

            UI_Row {
                paramText: qsTr("AutoAlign Tracking Stable Ms")
                UI_TextInput {
                    id: stableMs
                    objectName: "stableMs"
                    Layout.maximumWidth: 120
                    Layout.rightMargin: 10
                    enabled: !!root.dev
                    isOnlyNumber: true
                    validator: IntValidator { bottom: 0; top: 60000 }
                    onEditingFinished: root.dev.setAutoAlign_trackingStableMs(Number(text))
                }
            }

            UI_Row {
                paramText: qsTr("Test Trail Points")
                onLabelClicked: {
                    if (openTestTrail.enabled)
                        openTestTrail.clicked()
                }
                UI_Button {
                    id: openTestTrail
                    objectName: "openTestTrail"
                    Layout.rightMargin: 10
                    text: "\u2192"
                    flat: true
                    onClicked: inj_stackView.push("qrc:/Page/TestTrailPointsPage.qml")
                }
            }

            UI_Row {
                paramText: qsTr("AZ Tracking Test")
                onLabelClicked: {
                    if (openTestAZTracking.enabled)
                        openTestAZTracking.clicked()
                }
                UI_Button {
                    id: openTestAZTracking
                    objectName: "openTestAZTracking"
                    Layout.rightMargin: 10
                    text: "\u2192"
                    flat: true
                    enabled: typeof inj_testAZTracking !== "undefined" && !!inj_testAZTracking
                    onClicked: inj_stackView.push("qrc:/Page/TestAZTrackingPage.qml")
                }
            }

            UI_Row {
                paramText: qsTr("Trail Points send speed")
                UI_Switch {
                    id: absSpeed
                    objectName: "absSpeed"
                    Layout.rightMargin: 10
                    enabled: !!root.trailOption
                    onClicked: root.trailOption.setUseAbsSpeed(checked)
                }
            }

            UI_Row {
                paramText: qsTr("Angle string more precision")
                UI_Switch {
                    id: morePrecision
                    objectName: "morePrecision"
                    Layout.rightMargin: 10
                    onClicked: inj_qAstroFormatSettings.setMorePrecision(checked)
                }
            }

            UI_Row {
                paramText: qsTr("PAE Algorithm")
                UI_ComboBox {
                    id: paeAlgorithm
                    objectName: "paeAlgorithm"
                    Layout.preferredWidth: 140
                    Layout.rightMargin: 10
                    enabled: !!root.pae
                    model: [qsTr("No PAE"), "Ex", "In", "TPS"]
                    Material.foreground: inj_nightManager.isNight ? "red" : "#dd000000"
                    onActivated: function (index) { root.pae.setAlgNumber(index) }
                }
            }

            UI_Row {
                paramText: qsTr("Save camera photos")
                UI_Switch {
                    id: savePhotos
                    objectName: "savePhotos"
                    Layout.rightMargin: 10
                    enabled: !!root.photoStore
                    onClicked: root.photoStore.logging = checked
                }
            }

            UI_Row {
                paramText: qsTr("Debug Log")
                onLabelClicked: {
                    if (openLog.enabled)
                        openLog.clicked()
                }
                UI_Button {
                    id: openLog
                    objectName: "openLog"
                    Layout.rightMargin: 10
                    text: "\u2192"
                    flat: true
                    onClicked: inj_stackView.push("qrc:/Page/DebugLogPage.qml")
                }
            }
        }
    }
}
