import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The sync samples behind the pointing model: every centred star and sync,
// the ones that form the current star alignment marked [1] to [3]. "Next"
// fits the model to the next combination of stars good enough for the
// minimum quality; a sample can be deleted.
UI_ControllerPage {
    id: root

    readonly property var container: inj_alignmentDataContainer
    readonly property var syncManager: typeof inj_syncManager !== "undefined" ? inj_syncManager : null
    readonly property var samples: container.syncSamples_UI

    focusControls: [nextButton, qualityBox]

    function readData2UI() {
        if (syncManager)
            qualityBox.value = syncManager.minimumQuality
    }

    Component.onCompleted: readData2UI()
    StackView.onActivating: readData2UI()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UI_Row {
            paramText: qsTr("Minimum Quality")
            SpinBox {
                id: qualityBox
                objectName: "qualityBox"
                Layout.rightMargin: 10
                from: 0
                to: 5
                enabled: !!root.syncManager
                onValueModified: root.syncManager.setMinimumQuality(value)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            Label {
                Layout.fillWidth: true
                text: qsTr("Samples") + ": " + root.samples.length
            }
            UI_Button {
                id: nextButton
                objectName: "nextButton"
                text: qsTr("Next")
                enabled: !!root.syncManager && root.samples.length > 0
                onClicked: root.syncManager.changeAlign()
            }
        }

        ListView {
            id: list
            objectName: "sampleList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.samples
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: UI_ListRow {
                required property var modelData
                required property int index
                width: ListView.view.width
                rowTopDivider: index === 0

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    RowLayout {
                        Label {
                            objectName: "sampleName"
                            Layout.fillWidth: true
                            text: modelData.b
                            elide: Text.ElideRight
                            font.pixelSize: 15
                        }
                        Label {
                            objectName: "alignMark"
                            text: modelData.c
                            font.bold: true
                        }
                    }
                    Label {
                        text: modelData.a
                        opacity: 0.8
                        font.pixelSize: 13
                    }
                }
                UI_Button {
                    objectName: "deleteButton"
                    text: qsTr("Delete")
                    flat: true
                    enabled: !!root.syncManager
                    onClicked: root.syncManager.removeSample(index)
                }
            }
        }
    }

    Label {
        objectName: "noSamples"
        anchors.centerIn: parent
        visible: root.samples.length === 0
        text: qsTr("No Samples")
        opacity: 0.8
    }
}
