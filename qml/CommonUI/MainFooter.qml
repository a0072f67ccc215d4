import QtQuick

// The window's footer (`inj_mainFooter`), below the pages (beside them in
// landscape). It holds the slew pad while a mount can be moved; until then
// it takes no room. The window hands it every key it does not use itself.
Item {
    id: root

    // The window's height, for a pad that sizes itself to the window.
    property real parentHeight: 0
    property bool isLandscape: false
    // Whether the slew pad's direction buttons are shown.
    property bool displayControl: false

    function handleKeyPressed(event) {}
    function handleKeyReleased(event) {}

    implicitWidth: 0
    implicitHeight: 0
}
