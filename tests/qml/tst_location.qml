import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/"
import "qrc:/CommonUI"

// The location page: what it fills in, what it stores when left, and the
// game controller's steps on its fields.
TestCase {
    id: testCase
    name: "LocationPage"
    width: 400
    height: 900
    visible: true
    when: windowShown

    readonly property real deg: Math.PI / 180

    // The stored site, counting the stores.
    QtObject {
        id: inj_location
        property double latitudeRad: 0
        property double longitudeRad: 0
        property bool mockLatitude: false
        property double altitudeMeter: 0
        property double temperatureCelsius: 10
        property int stores: 0
        signal locationChanged_q()

        function location() {
            return { latitudeRad: latitudeRad, longitudeRad: longitudeRad, mockLatitude: mockLatitude,
                     altitudeMeter: altitudeMeter, temperatureCelsius: temperatureCelsius }
        }
        function setLocation(l) {
            latitudeRad = l.latitudeRad
            longitudeRad = l.longitudeRad
            mockLatitude = l.mockLatitude
            altitudeMeter = l.altitudeMeter
            temperatureCelsius = l.temperatureCelsius
            ++stores
            locationChanged_q()
        }
    }

    QtObject {
        id: inj_locationSensor
        property bool active: false
        property int state: LocationSensorState.NoSignalForNow
        property var reading: null
        signal changed()
    }

    QtObject {
        id: inj_locationSensorSetttings
        property bool use: false
        function getUse() { return use }
        function setUse(v) { use = v }
    }

    QtObject {
        id: inj_locationUpdater
        property int cancels: 0
        function cancel() { ++cancels }
    }

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    MainUIUtil {
        id: inj_mainUIUtil
        stackView: inj_stackView
    }

    StackView {
        id: inj_stackView
        anchors.fill: parent
        initialItem: Item {}
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }

    Location {
        id: page
        visible: false
        showElevation: true
    }

    function store(latDeg, longDeg, alt) {
        inj_location.latitudeRad = latDeg * deg
        inj_location.longitudeRad = longDeg * deg
        inj_location.altitudeMeter = alt
        inj_location.mockLatitude = false
        inj_location.temperatureCelsius = 10
        inj_location.stores = 0
    }

    function open() {
        inj_stackView.push(page)
        compare(inj_mainUIUtil.showHeader.value, false)
    }

    function leave() {
        inj_stackView.pop()
        compare(inj_mainUIUtil.showHeader.value, true)
    }

    function init() {
        inj_locationSensorSetttings.use = false
        inj_locationSensor.reading = null
        inj_locationSensor.state = LocationSensorState.NoSignalForNow
    }

    function fields(input) {
        return [input.tfDeg.text, input.tfMin.text, input.tfSec.text, input.rowSign.btn.currentIndex]
    }

    function test_leavingUntouchedStoresNothing_data() {
        return [
            { tag: "manual", use: false },
            { tag: "sensor on, no reading yet", use: true },
        ]
    }

    function test_leavingUntouchedStoresNothing(data) {
        store(51.4769, -0.0005, 123.7)
        inj_locationSensorSetttings.use = data.use
        open()
        compare(inj_locationSensor.active, data.use)
        compare(page.swUseSensor.checked, data.use)
        verify(inj_locationUpdater.cancels > 0)
        leave()
        compare(inj_location.stores, 0)
        compare(inj_locationSensor.active, false)
        compare(inj_location.altitudeMeter, 123.7)
    }

    function test_fillsInputs_data() {
        return [
            { tag: "10.1 N", lat: 10.1, long: 0, latFields: ["10", "6", "0", 0], longFields: ["0", "0", "0", 0] },
            { tag: "33.8688 S", lat: -33.8688, long: -151.2093,
              latFields: ["33", "52", "7.68", 1], longFields: ["151", "12", "33.48", 1] },
        ]
    }

    function test_fillsInputs(data) {
        store(data.lat, data.long, 0)
        open()
        compare(fields(page.latInput), data.latFields)
        compare(fields(page.longInput), data.longFields)
        leave()
    }

    function test_latitudeAbove90IsCorrectedAndClamped() {
        store(51.4769, -0.0005, 123.7)
        open()
        var tfDeg = page.latInput.tfDeg
        tfDeg.forceActiveFocus()
        tfDeg.text = "95"
        compare(tfDeg.acceptableInput, false)  // marked while it stands
        page.latInput.tfMin.forceActiveFocus()
        compare(tfDeg.text, "90")
        leave()
        // 90° and the stored minutes would pass the pole: kept at it. What
        // the user did not touch keeps its stored value exactly.
        compare(inj_location.stores, 1)
        compare(inj_location.latitudeRad, Math.PI / 2)
        compare(inj_location.longitudeRad, -0.0005 * deg)
        compare(inj_location.altitudeMeter, 123.7)
    }

    // The fields read plain decimal numbers only: what else is typed counts
    // as 0, never as the number another notation makes of it.
    function test_fieldsReadDecimalDigitsOnly_data() {
        // The stored latitude shows as 10, 30, 15; `dms` is what is stored after.
        return [
            { tag: "hexadecimal degrees", field: "tfDeg", text: "0x10", shown: "0", dms: [0, 30, 15] },
            { tag: "Infinity seconds", field: "tfSec", text: "Infinity", shown: "0", dms: [10, 30, 0] },
            { tag: "-Infinity minutes", field: "tfMin", text: "-Infinity", shown: "0", dms: [10, 0, 15] },
            { tag: "exponent", field: "tfMin", text: "1e1", shown: "0", dms: [10, 0, 15] },
            { tag: "octal-looking", field: "tfDeg", text: "0o17", shown: "0", dms: [0, 30, 15] },
            { tag: "binary-looking", field: "tfSec", text: "0b11", shown: "0", dms: [10, 30, 0] },
            { tag: "decimal seconds", field: "tfSec", text: "7.5", shown: "7.5", dms: [10, 30, 7.5] },
            { tag: "leading point", field: "tfSec", text: ".5", shown: "0.5", dms: [10, 30, 0.5] },
            { tag: "blanks around", field: "tfDeg", text: " 12 ", shown: "12", dms: [12, 30, 15] },
        ]
    }

    function test_fieldsReadDecimalDigitsOnly(data) {
        store(10 + 30 / 60 + 15 / 3600, 20, 0)
        open()
        var field = page.latInput[data.field]
        field.forceActiveFocus()
        field.text = data.text
        page.longInput.tfDeg.forceActiveFocus()
        compare(field.text, data.shown)
        leave()
        compare(inj_location.stores, 1)
        fuzzyCompare(inj_location.latitudeRad, (data.dms[0] + data.dms[1] / 60 + data.dms[2] / 3600) * deg, 1e-12)
    }

    function test_editsAreStored() {
        store(10, 20, 0)
        open()
        page.longInput.rowSign.btn.currentIndex = 1  // East
        var elevation = findChild(page, "elevationInput")
        elevation.text = "-12.5"
        leave()
        compare(inj_location.stores, 1)
        compare(inj_location.latitudeRad, 10 * deg)
        fuzzyCompare(inj_location.longitudeRad, -20 * deg, 1e-12)
        compare(inj_location.altitudeMeter, -12)
        compare(inj_location.temperatureCelsius, 10)
        compare(inj_location.mockLatitude, false)
    }

    function test_sensorReadingIsShownAndStoredUnrounded() {
        store(0, 0, 0)
        inj_locationSensorSetttings.use = true
        open()
        var status = findChild(page, "sensorStatusRow")
        compare(status.paramText, "No Signal")
        inj_locationSensor.state = LocationSensorState.NoPermission
        compare(status.paramText, "No Permission")
        inj_locationSensor.reading = { latitudeRad: 10.1 * deg, longitudeRad: 0, altitudeMeter: 321.26 }
        inj_locationSensor.state = LocationSensorState.HasSignal
        compare(status.visible, false)
        compare(findChild(page, "sensorLatitude").text, "10\u00B006\u2032N")
        compare(findChild(page, "sensorLongitude").text, "0\u00B000\u2032")
        leave()
        compare(inj_location.stores, 1)
        compare(inj_location.latitudeRad, 10.1 * deg)
        compare(inj_location.altitudeMeter, 321.26)
    }

    function test_switchStoresTheChoiceAtOnce() {
        store(0, 0, 0)
        open()
        mouseClick(page.swUseSensor)
        compare(inj_locationSensorSetttings.use, true)
        compare(inj_locationSensor.active, true)
        compare(inj_location.stores, 0)
        leave()
    }

    function test_controllerStepsAField() {
        store(0, 0, 0)
        open()
        var down = HandleController.DOWN
        // From nothing: the switch, then (the hidden hemisphere-only
        // selector skipped) latitude degrees, minutes, seconds.
        for (var i = 0; i < 4; ++i)
            page.handleControllerAction(HandleControllerListener.UI_RIGHT, 0, down, 1)
        compare(page.hasSwUseSensorBorderColor, false)
        var seconds = page.latInput.tfSec
        verify(seconds.activeFocus)
        seconds.text = "58.5"
        page.handleControllerAction(HandleControllerListener.UI_ADD, 0, down, 1)
        compare(seconds.text, "59")
        page.handleControllerAction(HandleControllerListener.UI_ADD, 0, down, 1)
        compare(seconds.text, "59")
        page.handleControllerAction(HandleControllerListener.UI_ADD, 0, HandleController.UP, 0)  // releases count for nothing
        // Back to the switch, which OK toggles.
        for (i = 0; i < 3; ++i)
            page.handleControllerAction(HandleControllerListener.UI_LEFT, 0, down, 1)
        compare(page.hasSwUseSensorBorderColor, true)
        page.handleControllerAction(HandleControllerListener.UI_OK, 0, down, 1)
        compare(page.swUseSensor.checked, true)
        compare(inj_locationSensorSetttings.use, true)
        page.handleControllerAction(HandleControllerListener.UI_CANCEL, 0, down, 1)
        compare(inj_stackView.depth, 1)
        compare(page.focusIndex, -1)  // cleared when the page is hidden
    }
}
