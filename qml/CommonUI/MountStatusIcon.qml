import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Telk.AstroBase
import Telk.Mirazon

// The header's mount status: what the mount tracks while it really tracks,
// the idle image otherwise, and a busy indicator while the mount does not
// answer. The header's button around it takes the click. The images are
// white; at night they take the night's red like the header's other icons.
// The red is put into the image's pixels when it loads (the controls' own
// icon image), so it shows with every scene-graph backend: a shader effect
// draws nothing with the software one, and the icon would vanish at night.
Item {
    id: root

    readonly property var mount: typeof inj_mountConnection !== "undefined" && inj_mountConnection
                                 ? inj_mountConnection.mount : null
    readonly property bool timedOut: typeof inj_converserTimeoutForwarder !== "undefined"
                                     && !!inj_converserTimeoutForwarder && inj_converserTimeoutForwarder.timedout
    readonly property string source: {
        if (!mount || !mount.realTracking)
            return "qrc:/image/Tracking_icon/idle.png"
        switch (typeof inj_trackingUI !== "undefined" ? inj_trackingUI.trackingStatus : TrackingStatus.Idle) {
        case TrackingStatus.Sidereal:
            return "qrc:/image/Tracking_icon/sidereal.png"
        case TrackingStatus.Lunar:
            return "qrc:/image/Tracking_icon/lunar.png"
        case TrackingStatus.Solar:
            return "qrc:/image/Tracking_icon/solar.png"
        case TrackingStatus.PointAndTrack:
            return "qrc:/image/Tracking_icon/pointAndTrack.png"
        }
        return "qrc:/image/Tracking_icon/idle.png"
    }

    readonly property bool night: typeof inj_nightManager !== "undefined" && !!inj_nightManager
                                  && inj_nightManager.isNight
    readonly property color nightColor: "red"

    implicitWidth: 32
    implicitHeight: 32

    IconImage {
        objectName: "statusImage"
        anchors.centerIn: parent
        width: 28
        height: 28
        visible: !root.timedOut
        source: root.source
        sourceSize.width: 56
        sourceSize.height: 56
        fillMode: Image.PreserveAspectFit
        // Transparent leaves the image as it is.
        color: root.night ? root.nightColor : "transparent"
    }

    UI_BusyIndicator {
        objectName: "timeoutIndicator"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: root.timedOut
        running: visible
    }
}
