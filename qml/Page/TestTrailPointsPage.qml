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
        rate.setValue(test.absRateDps)
        interval.setValue(test.intervalMs)
        haStart.setValue(test.haStartDeg)
        haEnd.setValue(test.haEndDeg)
    }

    StackView.onActivating: readData2UI()

    component TrailField: UI_NumberField {
        Layout.preferredWidth: 160
        Layout.rightMargin: 10
        enabled: !!root.test
        shownDecimals: -1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 10
            wrapMode: Text.Wrap
            font.bold: true
            text: qsTr("Make test trail points and track.")
        }

        Label {
            Layout.fillWidth: true
            Layout.margins: 10
            wrapMode: Text.Wrap
            text: qsTr("The generated trail moves in hour angle from HA start to HA end and does not move in Dec.")
        }

        UI_Row {
            paramText: qsTr("HA Abs Rate (Deg/sec)")
            TrailField {
                id: rate
                objectName: "rate"
                // A rate of 0 would never reach the end of the trail: only
                // rates above 0 are taken.
                minValue: 0.000001
                maxValue: 1000
                decimals: 6
                errorText: qsTr("Enter a rate above 0, up to 1000 degrees per second")
                onValueEdited: function (value) { root.test.setAbsRateDps(value) }
            }
        }

        UI_Row {
            paramText: qsTr("Points interval (millisec)")
            TrailField {
                id: interval
                objectName: "interval"
                minValue: 1
                maxValue: 2147483647
                errorText: qsTr("Enter a whole number of milliseconds from 1")
                onValueEdited: function (value) { root.test.setIntervalMs(value) }
            }
        }

        UI_Row {
            paramText: qsTr("HA start (deg)")
            TrailField {
                id: haStart
                objectName: "haStart"
                minValue: -180
                maxValue: 180
                decimals: 6
                errorText: qsTr("Enter an hour angle from -180 to 180 degrees")
                onValueEdited: function (value) { root.test.setHaStartDeg(value) }
            }
        }

        UI_Row {
            paramText: qsTr("HA end (deg)")
            TrailField {
                id: haEnd
                objectName: "haEnd"
                minValue: -180
                maxValue: 180
                decimals: 6
                errorText: qsTr("Enter an hour angle from -180 to 180 degrees")
                onValueEdited: function (value) { root.test.setHaEndDeg(value) }
            }
        }

        UI_Button {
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
