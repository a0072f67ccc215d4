import QtQuick
import QtTest
import Telk.AstroBase
import "qrc:/CommonUI"

// The one background update of the observing site at start-up.
TestCase {
    id: testCase
    name: "LocationUpdater"

    QtObject {
        id: inj_location
        property var site: ({ latitudeRad: 0, longitudeRad: 0, altitudeMeter: 0, mockLatitude: false })
        property int stores: 0
        function location() { return Object.assign({}, site) }
        function setLocation(l) { site = l; ++stores }
    }

    QtObject {
        id: inj_locationSensor
        property bool active: false
        property var reading: null
        signal changed()
    }

    QtObject {
        id: inj_locationSensorSetttings
        property bool use: true
        function getUse() { return use }
    }

    QtObject {
        id: inj_toaster
        property var shown: []
        function show(text) { shown = shown.concat([text]) }
    }

    LocationUpdater {
        id: updater
    }

    function init() {
        updater.cancel()
        inj_locationSensor.active = false
        inj_locationSensor.reading = null
        inj_location.stores = 0
        inj_toaster.shown = []
        inj_locationSensorSetttings.use = true
    }

    function test_switchedOffInTheSettingsItLeavesTheSensorOff() {
        inj_locationSensorSetttings.use = false
        updater.updateOnce()
        verify(!inj_locationSensor.active)
        verify(!updater.running)
    }

    function test_firstReadingBecomesTheSiteOnce() {
        updater.updateOnce()
        verify(inj_locationSensor.active)
        inj_locationSensor.changed()  // no reading yet: waits
        compare(inj_location.stores, 0)

        inj_locationSensor.reading = { latitudeRad: 0.8378, longitudeRad: -0.2007, altitudeMeter: 520 }
        inj_locationSensor.changed()
        inj_locationSensor.changed()  // a second reading in the same window
        compare(inj_location.stores, 1)
        compare(inj_location.site.latitudeRad, 0.8378)
        compare(inj_location.site.longitudeRad, -0.2007)
        compare(inj_location.site.altitudeMeter, 520)
        compare(inj_toaster.shown, ["Location Updated"])
        // Switched off again once the event loop comes round.
        tryCompare(inj_locationSensor, "active", false)
        verify(!updater.running)
    }
}
