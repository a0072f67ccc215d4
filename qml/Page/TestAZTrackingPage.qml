import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"

// Developer page of alt-az tracking: the controller's three constants and
// its last values on both axes.
Page {
    id: root

    readonly property var test: inj_testAZTracking
    // Bumped on every controller step, so that the grids read anew.
    property int generation: 0

    function readData2UI() {
        pField.setValue(test.p)
        iField.setValue(test.i)
        dField.setValue(test.d)
    }

    function valueText(channel, index, axis) {
        var v = test.streamValue(channel, index, axis)
        return Math.abs(v) < 1e-20 ? "0" : v.toExponential(2)
    }

    Component.onCompleted: readData2UI()
    StackView.onActivating: readData2UI()

    Connections {
        target: root.test
        function onStreamChanged() { ++root.generation }
    }

    background: null

    component ConstantField: UI_NumberField {
        Layout.preferredWidth: 200
        Layout.rightMargin: 10
        minValue: -1000000
        maxValue: 1000000
        decimals: 9
        shownDecimals: -1
        errorText: qsTr("Enter a decimal number, for example 0.05")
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

            UI_InfoHeader { title: qsTr("AZ tracking parameter") }

            UI_Row {
                paramText: "P"
                ConstantField {
                    id: pField
                    objectName: "pField"
                    onValueEdited: function (value) { root.test.p = value }
                }
            }
            UI_Row {
                paramText: "I"
                ConstantField {
                    id: iField
                    objectName: "iField"
                    onValueEdited: function (value) { root.test.i = value }
                }
            }
            UI_Row {
                paramText: "D"
                ConstantField {
                    id: dField
                    objectName: "dField"
                    onValueEdited: function (value) { root.test.d = value }
                }
            }

            // Two blocks made once, each reading its title by index: with the
            // titles as the model, titles bound anew (the language changed)
            // would destroy the blocks and make new ones, and this layout
            // lays out destroyed items when it is resized before its next
            // polish (see UI_MenuGrid).
            Repeater {
                model: 2

                ColumnLayout {
                    id: axisBlock
                    required property int index
                    readonly property string modelData: [qsTr("Axis 1"), qsTr("Axis 2")][index]
                    Layout.fillWidth: true
                    spacing: 0

                    UI_InfoHeader {
                        objectName: "axisTitle" + axisBlock.index
                        title: axisBlock.modelData
                    }

                    GridLayout {
                        objectName: "streamGrid" + axisBlock.index
                        Layout.fillWidth: true
                        Layout.margins: 10
                        columns: root.test.streamLength + 1
                        columnSpacing: 8

                        Repeater {
                            model: root.test.streamChannels.length * (root.test.streamLength + 1)
                            Label {
                                required property int index
                                readonly property int channel: Math.floor(index / (root.test.streamLength + 1))
                                readonly property int column: index % (root.test.streamLength + 1)
                                font.family: "monospace"
                                font.pixelSize: 12
                                text: column === 0 ? root.test.streamChannels[channel]
                                                   : (root.generation, root.valueText(channel, column - 1, axisBlock.index))
                            }
                        }
                    }
                }
            }
        }
    }
}
