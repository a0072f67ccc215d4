import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The chosen alignment stars, where they stand now, and the button that
// begins the alignment. The controller's align key presses it as well.
UI_ControllerPage {
    id: root

    property string alignmentType
    property var rows: []

    readonly property var selectionStub: typeof inj_alignSelectionUIStub !== "undefined" ? inj_alignSelectionUIStub
                                                                                          : null

    focusControls: [beginButton]

    function begin() {
        if (connected && selectionStub)
            selectionStub.start()
    }

    // The align key, beside the focus keys the page base handles.
    onControllerEvent: function(event, key, keyAction, value) {
        if (keyAction === HandleController.DOWN && event === HandleControllerListener.MOUNT_ALIGN)
            root.begin()
    }

    header: Label {
        objectName: "alignmentType"
        padding: 10
        text: root.alignmentType
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 18
    }

    Connections {
        target: root.selectionStub
        ignoreUnknownSignals: true
        function onShouldShow(alignmentType, list) {
            root.alignmentType = alignmentType
            root.rows = list
            inj_stackView.ensureShow(root)
        }
        // The texts made again in another language; the page stays where it is.
        function onRetranslated(alignmentType, list) {
            root.alignmentType = alignmentType
            root.rows = list
        }
    }

    Connections {
        target: root.mountConnection
        ignoreUnknownSignals: true
        function onMountChanged_q() {
            if (!root.mountConnection.connected)
                inj_stackView.inclusivePop(root)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The rows are made anew for each alignment (one to three stars),
        // so they stand in a column, which drops a destroyed row at once.
        // Straight in the layout they would still be laid out after being
        // destroyed by a resize before the layout's next polish (see
        // UI_MenuGrid): the slew pad shows again as this page opens.
        Column {
            Layout.fillWidth: true

            Repeater {
                model: root.rows
                UI_ListRow {
                    required property var modelData
                    Label {
                        objectName: "starName"
                        Layout.fillWidth: true
                        text: modelData.a
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "starPlace"
                        Layout.alignment: Qt.AlignRight
                        horizontalAlignment: Text.AlignRight
                        text: modelData.b
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        UI_Button {
            id: beginButton
            objectName: "beginButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 20
            text: qsTr("Begin Alignment")
            enabled: root.connected
            onClicked: root.begin()
        }
    }
}
