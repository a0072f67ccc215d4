import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// Runs a generated trail on the mount: a path in hour angle from start to
// end at a fixed rate, with no motion in declination.
Page {
    id: root

    readonly property var test: typeof inj_testTrailPoints !== "undefined" ? inj_testTrailPoints : null
    readonly property var mount: typeof inj_mountConnection !== "undefined" && inj_mountConnection
                                 ? inj_mountConnection.mount : null
    readonly property bool canRun: !!test && !!mount && !!mount.canTrackTrailPoints

    function readData2UI() {
        if (!test)
            return
        rate.text = String(test.absRateDps)
        interval.text = String(test.intervalMs)
        haStart.text = String(test.haStartDeg)
        haEnd.text = String(test.haEndDeg)
    }

    StackView.onActivating: readData2UI()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.margins: 10
            wrapMode: Text.Wrap
            text: qsTr("The generated trail moves in hour angle from HA start to HA end and does not move in Dec.")
        }

        UI_Row {
            paramText: qsTr("HA Abs Rate (Deg/sec)")
            UI_TextInput {
                id: rate
                objectName: "rate"
                Layout.maximumWidth: 120
                Layout.rightMargin: 10
                enabled: !!root.test
                isOnlyNumber: true
                // A rate of 0 would never reach the end of the trail: only
                // rates above 0 are taken.
                validator: DoubleValidator { bottom: 1e-9; notation: DoubleValidator.StandardNotation }
                onEditingFinished: root.test.setAbsRateDps(Number(text))
            }
        }

        UI_Row {
            paramText: qsTr("Points interval (millisec)")
            UI_TextInput {
                id: interval
                objectName: "interval"
                Layout.maximumWidth: 120
                Layout.rightMargin: 10
                enabled: !!root.test
                isOnlyNumber: true
                validator: IntValidator { bottom: 1; top: 2147483647 }
                onEditingFinished: root.test.setIntervalMs(Number(text))
            }
        }

        UI_Row {
            paramText: qsTr("HA start (deg)")
            UI_TextInput {
                id: haStart
                objectName: "haStart"
                Layout.maximumWidth: 120
                Layout.rightMargin: 10
                enabled: !!root.test
                isOnlyNumber: true
                validator: DoubleValidator { bottom: -180; top: 180; notation: DoubleValidator.StandardNotation }
                onEditingFinished: root.test.setHaStartDeg(Number(text))
            }
        }

        UI_Row {
            paramText: qsTr("HA end (deg)")
            UI_TextInput {
                id: haEnd
                objectName: "haEnd"
                Layout.maximumWidth: 120
                Layout.rightMargin: 10
                enabled: !!root.test
                isOnlyNumber: true
                validator: DoubleValidator { bottom: -180; top: 180; notation: DoubleValidator.StandardNotation }
                onEditingFinished: root.test.setHaEndDeg(Number(text))
            }
        }

        Button {
            objectName: "start"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            text: qsTr("Start")
            enabled: root.canRun
            onClicked: root.test.start()
        }

        Item { Layout.fillHeight: true }
    }
}
