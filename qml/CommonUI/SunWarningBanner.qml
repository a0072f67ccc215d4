import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A one-line warning not to look at the Sun without a certified solar
// telescope. Shown when a mount is connected while the Sun is up, unless
// the user closed it less than 12 hours before; only its close button hides
// it. Text wider than the banner scrolls left, waits and starts again.
Rectangle {
    id: root

    // 12 hours. The close time is stored as a double: Unix seconds outgrow
    // a 32-bit integer in 2038.
    readonly property real dismissWindowSec: 43200
    readonly property string lastDismissedKey: "sunwarning.lastDismissedUnixSec"
    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    // How far the text scrolls: the part that does not fit.
    readonly property real scrollDistance: Math.max(0, label.implicitWidth - textWindow.width)
    // The scrolling cycle: the text stands at its start, moves left by the
    // scroll distance at `msPerPixel`, stands at the end, and jumps back.
    property int waitAtStartMs: 3000
    property int waitAtEndMs: 2000
    property real msPerPixel: 15
    readonly property bool scrolling: startWait.running || move.running || endWait.running
    readonly property bool moving: move.running
    property alias textX: label.x

    function nowSec() {
        return Date.now() / 1000
    }

    function maybeShow() {
        if (!mountConnection || !mountConnection.connected)
            return
        if (typeof inj_sunVisibility === "undefined" || !inj_sunVisibility || !inj_sunVisibility.sunAboveHorizon())
            return
        var elapsed = nowSec() - inj_kvStore.loadDouble(lastDismissedKey, 0)
        if (elapsed < dismissWindowSec)
            return
        show()
    }

    function stopScrolling() {
        startWait.stop()
        move.stop()
        endWait.stop()
        label.x = 0
    }

    function startScrolling() {
        stopScrolling()
        if (visible)
            startWait.start()
    }

    function show() {
        visible = true
        stopScrolling()
        // The widths are known only after the layout has run.
        Qt.callLater(startScrolling)
    }

    function close() {
        visible = false
        stopScrolling()
        inj_kvStore.saveDouble(lastDismissedKey, Math.floor(nowSec()))
    }

    visible: false
    implicitHeight: 40
    color: typeof inj_nightManager !== "undefined" && inj_nightManager.isNight ? "#401010" : "#e8e8e8"

    Connections {
        target: root.mountConnection
        ignoreUnknownSignals: true
        function onMountChanged_q() { root.maybeShow() }
    }

    Item {
        id: textWindow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 40
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true

        Label {
            id: label
            objectName: "warningText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("To avoid eye injury, only use a certified solar telescope to look at the Sun.")
        }
    }

    // The two strips lie over the text window, so the text passes beneath.
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 10
        color: root.color
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 40
        color: root.color

        ToolButton {
            objectName: "closeButton"
            anchors.fill: parent
            flat: true
            padding: 0
            icon.name: "close x"
            text: "\u2715"
            onClicked: root.close()
        }
    }

    // Only the move is an animation; the waits are timers, so that the
    // window is not redrawn at every frame while the text stands still.
    Timer {
        id: startWait
        interval: root.waitAtStartMs
        onTriggered: move.start()
    }

    NumberAnimation {
        id: move
        target: label
        property: "x"
        from: 0
        to: -root.scrollDistance
        duration: root.scrollDistance * root.msPerPixel
        onFinished: endWait.start()
    }

    Timer {
        id: endWait
        interval: root.waitAtEndMs
        onTriggered: {
            label.x = 0
            startWait.start()
        }
    }
}
