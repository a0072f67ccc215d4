import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The sectioned list of the information pages, over a model with the roles
// "category", "title", "value" and "firstItemInSection". Each section opens
// with its category as a title bar that stays at the top while its rows
// scroll. A row with an empty title centres its value across the row.
ListView {
    id: root

    clip: true
    boundsBehavior: Flickable.StopAtBounds

    section.property: "category"
    section.criteria: ViewSection.FullString
    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
    // The title comes from the view's context property "section", not from a
    // required property: the view reuses title bars it no longer needs and
    // renews only the context property on them, so a required property would
    // keep the old title (rows that change their section, as on a change of
    // language, would show the titles of other sections over them).
    section.delegate: UI_InfoHeader {
        objectName: "sectionHeader"
        width: root.width
        title: section
    }

    delegate: Item {
        id: row
        objectName: "sectionRow"

        required property string title
        required property string value
        required property bool firstItemInSection

        width: root.width
        height: 40

        Rectangle {
            visible: !row.firstItemInSection
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            height: 1
            color: inj_nightManager.isNight ? "#80FF0000" : "#E0E0E0"
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: row.title === "" ? 0 : 10

            Label {
                objectName: "rowTitle"
                visible: row.title !== ""
                Layout.preferredWidth: row.title === "" ? 0 : (parent.width - parent.spacing) / 2
                Layout.fillHeight: true
                text: row.title
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                color: inj_nightManager.isNight ? "#80FF0000" : "grey"
            }

            Label {
                objectName: "rowValue"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: row.value
                horizontalAlignment: row.title === "" ? Text.AlignHCenter : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
