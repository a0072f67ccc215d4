import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The home page, at the bottom of the page stack: a 3 x 3 grid of entries,
// each pushing its page.
Page {
    id: root

    // { text, url } in grid order.
    property var entries: []

    background: null

    GridLayout {
        anchors.fill: parent
        anchors.margins: 10
        columns: 3
        rows: 3
        columnSpacing: 10
        rowSpacing: 10

        Repeater {
            model: root.entries

            Button {
                required property var modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1
                text: qsTr(modelData.text)
                onClicked: inj_stackView.push(modelData.url)
            }
        }
    }
}
