import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "CommonUI"
import "Util.js" as Util

// The observing site: from the device's location sensor, or typed as
// latitude and longitude with the elevation. The site is applied when the
// page is left, and only what the user changed is applied; leaving without a
// change stores nothing. The use-sensor choice is stored when toggled.
Page {
    id: root

    // Latitude asked only as north or south, stored as ±45° and flagged.
    property bool northSouthOnlyLatitude: false
    property bool showElevation: false

    property alias swUseSensor: swUseSensor
    property alias northSouthInput: northSouthInput
    property alias latInput: latInput
    property alias longInput: longInput

    // Game-controller focus ring and the frames of its switch and selectors.
    property var focusElements: [swUseSensor, northSouthInput,
        latInput.tfDeg, latInput.tfMin, latInput.tfSec, latInput.rowSign,
        longInput.tfDeg, longInput.tfMin, longInput.tfSec, longInput.rowSign]
    property int focusIndex: -1
    property bool hasSwUseSensorBorderColor: false
    property bool hasNorthSouthInputBorderColor: false
    property bool hasLatInputBorderColor: false
    property bool hasLongInputBorderColor: false

    readonly property var sensor: typeof inj_locationSensor !== "undefined" ? inj_locationSensor : null
    readonly property var sensorReading: sensor ? sensor.reading : null

    // What the inputs were filled with, to tell the user's changes apart.
    QtObject {
        id: filled
        property string northSouth
        property string latitude
        property string longitude
        property string elevation
    }

    function statusText(state) {
        if (typeof state !== "number")
            return ""
        switch (state) {
        case LocationSensorState.NoSensor:
            return qsTr("No Location Sensor")
        case LocationSensorState.NoPermission:
            return qsTr("No Permission")
        case LocationSensorState.HasSignal:
            return ""
        default:
            return qsTr("No Signal")
        }
    }

    function elevationText(meters) {
        return Number(meters).toFixed(1)
    }

    // Refills the inputs from the stored site and remembers what they show.
    function fillInputs() {
        var latDeg = inj_location.latitudeRad * 180 / Math.PI
        northSouthInput.setSign(inj_location.latitudeRad)
        latInput.writeToUI(latDeg)
        longInput.writeToUI(inj_location.longitudeRad * 180 / Math.PI)
        elevationInput.text = elevationText(inj_location.altitudeMeter)
        filled.northSouth = String(northSouthInput.btn.currentIndex)
        filled.latitude = latInput.snapshot()
        filled.longitude = longInput.snapshot()
        filled.elevation = elevationInput.text
    }

    // Applies the page: a sensor reading as it is; otherwise each manual
    // value the user changed. Nothing is stored when nothing changed.
    function apply() {
        var site = inj_location.location()
        if (sensorReading) {
            site.latitudeRad = sensorReading.latitudeRad
            site.longitudeRad = sensorReading.longitudeRad
            site.altitudeMeter = sensorReading.altitudeMeter
            site.mockLatitude = northSouthOnlyLatitude
            inj_location.setLocation(site)
            return
        }

        var changed = false
        if (northSouthOnlyLatitude) {
            if (String(northSouthInput.btn.currentIndex) !== filled.northSouth || !site.mockLatitude) {
                site.latitudeRad = 45 * northSouthInput.getSign() * Math.PI / 180
                changed = true
            }
        } else if (latInput.snapshot() !== filled.latitude) {
            // Each field is limited on its own, so 90° with minutes would
            // pass the pole: the total is kept at the pole.
            site.latitudeRad = Util.clamp(latInput.readFromUI(), -90, 90) * Math.PI / 180
            changed = true
        }
        if (longInput.snapshot() !== filled.longitude) {
            site.longitudeRad = longInput.readFromUI() * Math.PI / 180
            changed = true
        }
        if (showElevation && elevationInput.text !== filled.elevation) {
            var whole = Util.wholePart(elevationInput.text)
            if (elevationInput.acceptableInput && !isNaN(whole)) {
                site.altitudeMeter = whole
                changed = true
            }
        }
        if (site.mockLatitude !== northSouthOnlyLatitude) {
            site.mockLatitude = northSouthOnlyLatitude
            changed = true
        }
        if (changed)
            inj_location.setLocation(site)
    }

    // The switch toggled by the user (or the controller's OK): sensor on or
    // off, the choice stored at once.
    function userToggleSensor(on) {
        if (swUseSensor.checked !== on)
            swUseSensor.checked = on
        if (sensor)
            sensor.active = on
        if (typeof inj_locationSensorSetttings !== "undefined")
            inj_locationSensorSetttings.setUse(on)
    }

    function isSelector(element) {
        return element === northSouthInput || element === latInput.rowSign || element === longInput.rowSign
    }

    function isField(element) {
        return element === latInput.tfDeg || element === latInput.tfMin || element === latInput.tfSec
            || element === longInput.tfDeg || element === longInput.tfMin || element === longInput.tfSec
    }

    function setHighlight(element, on) {
        if (element === swUseSensor)
            hasSwUseSensorBorderColor = on
        else if (element === northSouthInput)
            hasNorthSouthInputBorderColor = on
        else if (element === latInput.rowSign)
            hasLatInputBorderColor = on
        else if (element === longInput.rowSign)
            hasLongInputBorderColor = on
    }

    function clearFocusRing() {
        if (focusIndex >= 0 && focusIndex < focusElements.length)
            focusElements[focusIndex].focus = false
        hasSwUseSensorBorderColor = false
        hasNorthSouthInputBorderColor = false
        hasLatInputBorderColor = false
        hasLongInputBorderColor = false
        focusIndex = -1
    }

    // Steps the focus by `step` (-1 or +1) over the visible elements,
    // wrapping; from none it starts at the first or the last.
    function moveFocus(step) {
        var n = focusElements.length
        if (focusIndex >= 0) {
            focusElements[focusIndex].focus = false
            setHighlight(focusElements[focusIndex], false)
        }
        var i = focusIndex
        for (var tries = 0; tries < n; ++tries) {
            i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n
            if (focusElements[i].visible)
                break
        }
        focusIndex = i
        var element = focusElements[i]
        element.forceActiveFocus()
        if (element === swUseSensor || isSelector(element))
            setHighlight(element, true)
    }

    // Add and Minus on a field: its whole number stepped by one, within the
    // field's range (the seconds therefore step in whole seconds up to 59).
    function stepField(field, step) {
        var whole = Util.wholePart(field.text)
        if (isNaN(whole))
            whole = 0
        var v = step > 0 ? Math.min(whole + 1, Math.trunc(field.maxValue)) : Math.max(whole - 1, field.minValue)
        field.text = Util.shortestText(v)
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        var element = focusIndex >= 0 ? focusElements[focusIndex] : null
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_RIGHT:
            if (element && isSelector(element)) {
                var bar = element.btn
                bar.currentIndex = (bar.currentIndex + (event === HandleControllerListener.UI_LEFT ? -1 : 1)
                                    + bar.count) % bar.count
                return
            }
            moveFocus(event === HandleControllerListener.UI_LEFT ? -1 : 1)
            return
        case HandleControllerListener.UI_UP:
            moveFocus(-1)
            return
        case HandleControllerListener.UI_DOWN:
            moveFocus(1)
            return
        case HandleControllerListener.UI_ADD:
        case HandleControllerListener.UI_MINUS:
            if (element && isField(element))
                stepField(element, event === HandleControllerListener.UI_ADD ? 1 : -1)
            return
        case HandleControllerListener.UI_OK:
            if (element === swUseSensor && hasSwUseSensorBorderColor)
                userToggleSensor(!swUseSensor.checked)
            return
        case HandleControllerListener.UI_CANCEL:
            inj_stackView.pop()
            return
        }
    }

    onVisibleChanged: clearFocusRing()

    StackView.onActivating: {
        if (typeof inj_locationUpdater !== "undefined")
            inj_locationUpdater.cancel()
        var use = typeof inj_locationSensorSetttings !== "undefined" ? inj_locationSensorSetttings.getUse() : false
        if (sensor)
            sensor.active = use
        swUseSensor.checked = use
        fillInputs()
        inj_mainUIUtil.showHeader.push(false)
    }

    StackView.onDeactivating: {
        apply()
        if (sensor)
            sensor.active = false
        inj_mainUIUtil.showHeader.pop()
    }

    Connections {
        target: inj_location
        function onLocationChanged_q() {
            elevationInput.text = root.elevationText(inj_location.altitudeMeter)
            filled.elevation = elevationInput.text
        }
    }

    header: UI_PageHeader {
        title: qsTr("Location")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            UI_Row {
                paramText: qsTr("Use Location Sensor")
                rowBottomDivider: false

                UI_Switch {
                    id: swUseSensor
                    objectName: "swUseSensor"
                    hasBorderColor: root.hasSwUseSensorBorderColor
                    onToggled: root.userToggleSensor(checked)
                }
            }

            UI_RowSpace {}

            // The sensor section.
            ColumnLayout {
                visible: swUseSensor.checked
                Layout.fillWidth: true
                spacing: 0

                UI_Row {
                    objectName: "sensorStatusRow"
                    visible: !root.sensorReading
                    rowBottomDivider: false
                    paramText: root.sensor ? root.statusText(root.sensor.state) : ""
                }

                UI_Row {
                    visible: !!root.sensorReading
                    paramText: qsTr("Latitude")
                    paramTextWidth: root.width / 3
                    Label {
                        objectName: "sensorLatitude"
                        Layout.fillWidth: true
                        text: root.sensorReading
                              ? Util.sensorAngleText(root.sensorReading.latitudeRad * 180 / Math.PI, qsTr("N"), qsTr("S"))
                              : ""
                    }
                }

                UI_Row {
                    visible: !!root.sensorReading
                    rowBottomDivider: root.showElevation
                    paramText: qsTr("Longitude")
                    paramTextWidth: root.width / 3
                    Label {
                        objectName: "sensorLongitude"
                        Layout.fillWidth: true
                        text: root.sensorReading
                              ? Util.sensorAngleText(root.sensorReading.longitudeRad * 180 / Math.PI, qsTr("W"), qsTr("E"))
                              : ""
                    }
                }

                UI_Row {
                    visible: root.showElevation
                    rowBottomDivider: false
                    paramText: qsTr("Elevation (m)")
                    paramTextWidth: root.width / 3
                    Label {
                        Layout.fillWidth: true
                        text: root.sensorReading ? Number(root.sensorReading.altitudeMeter).toFixed(1) : ""
                    }
                }
            }

            // The manual section. Its inputs hold the stored site even while
            // hidden.
            ColumnLayout {
                visible: !swUseSensor.checked
                Layout.fillWidth: true
                spacing: 0

                UI_Row {
                    visible: root.northSouthOnlyLatitude
                    paramText: qsTr("Latitude")
                    Location_SignInput {
                        id: northSouthInput
                        objectName: "northSouthInput"
                        isLatitude: true
                        hasBorderColor: root.hasNorthSouthInputBorderColor
                        Layout.rightMargin: 10
                    }
                }

                Location_DmsInput {
                    id: latInput
                    objectName: "latInput"
                    visible: !root.northSouthOnlyLatitude
                    isLatitude: true
                    rowSign.hasBorderColor: root.hasLatInputBorderColor
                }

                Location_DmsInput {
                    id: longInput
                    objectName: "longInput"
                    isLatitude: false
                    rowSign.hasBorderColor: root.hasLongInputBorderColor
                }

                UI_Row {
                    visible: root.showElevation
                    paramText: qsTr("Elevation (m)")
                    TextField {
                        id: elevationInput
                        objectName: "elevationInput"
                        Layout.preferredWidth: 150
                        Layout.rightMargin: 10
                        horizontalAlignment: TextInput.AlignHCenter
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        selectByMouse: true
                        validator: DoubleValidator {
                            bottom: -1000
                            top: 10000
                            notation: DoubleValidator.StandardNotation
                            locale: "C"
                        }
                    }
                }
            }

            UI_RowSpace {}
        }
    }
}
