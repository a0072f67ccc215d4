import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon

// A running trail (a path the mount follows point by point): its name,
// where the mount points, the progress and the state, over the slew pad.
// It opens when the mount starts a trail; closing it stops that mount while
// it still runs that trail.
//
// It holds on to what it shows until it closes: the mount whose trail it
// follows, that trail's task info and its last progress. A trail that ends
// as its mount is taken from the pages (the controller lost, a Disconnect)
// still tells its end, with its result, from the mount it ran on; a mount
// that went before it told one ended its trail all the same. Each run is
// told apart by its id: a new one, on the same mount or the next, is shown
// from its own start, and a report of another run is not shown.
Popup {
    id: root

    // Start-up hands these over; without a mount the pop-up never opens.
    readonly property var mount: typeof inj_mountConnection !== "undefined" && inj_mountConnection
                                 ? inj_mountConnection.mount : null
    readonly property var status: typeof inj_trailPointsStatus !== "undefined" ? inj_trailPointsStatus : null
    // The mount whose trail is shown; null once that mount went.
    property QtObject trailMount: null
    // Its trail's task info, as last told: kept when the mount goes.
    property var info: null
    readonly property var toldInfo: trailMount ? trailMount.trailPointsTaskInfo : undefined
    onToldInfoChanged: {
        if (!toldInfo)
            return
        // Copied: what the mount's property hands over reads through to
        // the mount, so it would follow the mount's next run (or go with
        // the mount) instead of keeping the run it was told for.
        const told = { runId: toldInfo.runId, objectName: toldInfo.objectName, totalPoints: toldInfo.totalPoints,
                       cmdRet_string: toldInfo.cmdRet_string, ended: toldInfo.ended }
        if (!info || told.runId !== info.runId)
            progress = null
        info = told
    }
    // The last progress the mount reported of that run: { state, donePoints }.
    property var progress: null

    readonly property int totalPoints: info ? info.totalPoints : 0
    readonly property int donePoints: progress ? progress.donePoints : 0
    // A running trail's result is only a placeholder: the outcome shows
    // once the run has ended.
    readonly property bool finished: !!info && (!!info.ended || !trailMount)

    function progressText() {
        if (totalPoints === 0)
            return ""
        return "%1/%2\n(%3%)".arg(donePoints).arg(totalPoints).arg(Math.floor(donePoints * 100 / totalPoints))
    }

    function stateText() {
        if (finished)
            return info.ended ? info.cmdRet_string : "~"
        if (!progress)
            return "~"
        switch (progress.state) {
        case TrailPointsDetailedState.SlewTo:
            return qsTr("Go To")
        case TrailPointsDetailedState.Waiting:
            return qsTr("Waiting")
        case TrailPointsDetailedState.Tracking:
            return qsTr("Tracking")
        }
        return "~"
    }

    modal: true
    Overlay.modal: UI_ModalDim {}
    closePolicy: Popup.CloseOnEscape
    padding: 0

    onOpened: status.incActive()
    onClosed: {
        status.decActive()
        // Never the mount connected since, nor a trail that has ended.
        if (trailMount && info && !info.ended)
            trailMount.abortSlewAsync()
        trailMount = null
        info = null
        progress = null
    }

    // A trail that starts, on the mount the pages have: followed from now
    // on (in place of one on an earlier mount), and shown.
    Connections {
        target: root.mount
        ignoreUnknownSignals: true
        function onTrailPointsTaskChanged() {
            if (!root.mount.trailPointsTracking)
                return
            root.trailMount = root.mount
            if (!root.opened)
                root.open()
        }
    }

    Connections {
        target: root.trailMount
        ignoreUnknownSignals: true
        function onTrailPointsProgress(p) {
            if (root.info && p.runId === root.info.runId)
                root.progress = { state: p.state, donePoints: p.donePoints }
        }
    }

    background: Rectangle {
        color: inj_nightManager.isNight ? "black" : "#fafafa"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 16
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Tracking")
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            objectName: "trailName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.info ? root.info.objectName : ""
            font.pixelSize: 18
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "flippingWarning"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: !!root.mount && root.mount.mountMode === MountMode.EQ && root.mount.flippingMode !== 0
            text: qsTr("Warning: manual EQ flipping mode")
            color: inj_nightManager.isNight ? "red" : "#D32F2F"
        }
        Label {
            objectName: "position1"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.status ? root.status.targetPosition1 : ""
            font.family: "monospace"
        }
        Label {
            objectName: "position2"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.status ? root.status.targetPosition2 : ""
            font.family: "monospace"
        }
        Label {
            objectName: "progress"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.progressText()
            font.pixelSize: 20
        }
        Label {
            objectName: "state"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.stateText()
        }
        UI_BusyIndicator {
            objectName: "trailBusy"
            Layout.alignment: Qt.AlignHCenter
            running: root.opened && !root.finished && !!root.progress
                     && root.progress.state === TrailPointsDetailedState.Tracking
        }
        Item { Layout.fillHeight: true }
        UI_Button {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Close")
            onClicked: root.close()
        }
        MainFooter {
            id: footer
            objectName: "trailPointsPad"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            parentHeight: root.height
        }
    }
}
