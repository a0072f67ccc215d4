import QtQuick

// One background update of the observing site from the location sensor, at
// start-up: the first reading within 30 s becomes the site; after that, or
// on cancel(), the sensor is switched off again.
Item {
    id: root

    property var sensorSettings: typeof inj_locationSensorSetttings !== "undefined" ? inj_locationSensorSetttings : null
    property bool updated: false
    readonly property bool running: listener.enabled || timeout.running

    function updateOnce() {
        if (!sensorSettings || !sensorSettings.getUse())
            return
        inj_locationSensor.active = true
        listener.enabled = true
        timeout.restart()
        updated = false
    }

    // Ends a running update; changes no stored site. Nothing runs: nothing
    // happens.
    function cancel() {
        if (!running)
            return
        inj_locationSensor.active = false
        listener.enabled = false
        timeout.stop()
    }

    visible: false

    Connections {
        id: listener
        target: typeof inj_locationSensor !== "undefined" ? inj_locationSensor : null
        enabled: false

        function onChanged() {
            var reading = inj_locationSensor.reading
            if (!reading || root.updated)
                return
            root.updated = true
            var site = inj_location.location()
            site.latitudeRad = reading.latitudeRad
            site.longitudeRad = reading.longitudeRad
            site.altitudeMeter = reading.altitudeMeter
            inj_location.setLocation(site)
            Qt.callLater(root.cancel)
            if (typeof inj_toaster !== "undefined")
                inj_toaster.show(qsTr("Location Updated"))
        }
    }

    Timer {
        id: timeout
        interval: 30 * 1000
        onTriggered: root.cancel()
    }
}
