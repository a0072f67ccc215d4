import QtQuick
import QtQuick.Controls

// The busy wheel of every page: it turns while `running` (true unless told,
// as a BusyIndicator's) and, once the work has ended, draws nothing and
// leaves the window idle, however short the work was.
//
// A BusyIndicator that stops draws on unseen: one whose `running` turns on
// and off before its first frame keeps animating until it is hidden or
// destroyed, and one hidden as it stops still draws its fade-out. So the
// wheel inside never stops; it is shown only while `running`, and a hidden
// wheel does not animate. Like a BusyIndicator it keeps its room while
// stopped; hide the whole item where the room should go.
Item {
    id: root

    property bool running: true

    implicitWidth: wheel.implicitWidth
    implicitHeight: wheel.implicitHeight

    BusyIndicator {
        id: wheel
        anchors.fill: parent
        running: true
        visible: root.running
    }
}
