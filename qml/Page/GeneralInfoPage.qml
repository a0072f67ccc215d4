import QtQuick
import QtQuick.Controls
import "../CommonUI"

// Where the mount points, Polaris in the polar scope, the times, the
// pointing model's terms and the versions ("inj_generalInfoPage"). The list
// refreshes, and the mount's position is read, only while the page shows.
Page {
    id: root

    // Start-up hands the list over; a window without it shows nothing here.
    readonly property var list: typeof inj_generalInfoList !== "undefined" ? inj_generalInfoList : null

    StackView.onActivating: list.setUpdating(true)
    StackView.onDeactivating: list.setUpdating(false)

    SectionListView {
        id: sectionList
        objectName: "generalInfoList"
        anchors.fill: parent
        model: root.list ? root.list.listModel : null
    }
}
