import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The user's own objects and the camera programme over lists that record
// what the pages hand them.
TestCase {
    id: testCase
    name: "UserPages"
    width: 428
    height: 900
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        function setUI_toItem(item) {}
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

    QtObject {
        id: inj_toaster
        property var shown: []
        function show(text) { shown.push(text); shown = shown }
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: true
        readonly property var mount: connected ? connectedMount : null
    }

    QtObject { id: connectedMount }

    QtObject {
        id: inj_handleControllerListener
        signal eventChanged(int event, int key, int keyAction, real value)
    }

    function press(event) {
        inj_handleControllerListener.eventChanged(event, 0, HandleController.DOWN, 0)
    }

    function release(event) {
        inj_handleControllerListener.eventChanged(event, 0, HandleController.UP, 0)
    }

    // Moves the page's controller focus on until `name` has it.
    function focusOn(page, name) {
        for (var i = 0; i < 40; ++i) {
            if (page.focusedControl && page.focusedControl.objectName === name)
                return
            press(HandleControllerListener.UI_DOWN)
        }
        fail("the focus never reached " + name)
    }

    // A user object: where the mount points is 5h 30m, -20° 15' of date,
    // or axes 12.5° and -3.25°.
    component FakeUserObject: QtObject {
        property string name
        property real ra: 0
        property real dec: 0
        property bool isJ2000: true
        property real axis1: 0
        property real axis2: 0
        property int goTos: 0
        signal loaded()
        signal readError()
        signal altError()
        signal invalidValue(string message)
        function startGoTo() { ++goTos }
        function loadCurrentAsync() {
            name = "Current object"
            ra = 5.5
            dec = -20.25
            isJ2000 = false
            axis1 = 12.5
            axis2 = -3.25
            loaded()
        }
    }

    Component {
        id: objectComponent
        FakeUserObject {}
    }

    // The list: saved copies in `list`, every save and every new order
    // recorded.
    component FakeObjectList: QtObject {
        property var list: []
        property var saved: []
        property var current: null
        signal invalidValue(string message)
        function objectLoadCurrent() {
            current = objectComponent.createObject(testCase)
            return current
        }
        function load(i) {
            var from = list[Math.max(0, i)]
            return from ? objectComponent.createObject(testCase, { name: from.name, ra: from.ra, dec: from.dec,
                                                                   isJ2000: from.isJ2000 }) : null
        }
        function save(o) {
            saved.push({ name: o.name, ra: o.ra, dec: o.dec, isJ2000: o.isJ2000, axis1: o.axis1, axis2: o.axis2 })
            saved = saved
        }
    }

    FakeObjectList { id: ceList }
    FakeObjectList { id: teList }

    function init() {
        ceList.saved = []
        ceList.list = [objectComponent.createObject(testCase, { name: "A", ra: 1, dec: 2 }),
                       objectComponent.createObject(testCase, { name: "B", ra: 3, dec: -4 }),
                       objectComponent.createObject(testCase, { name: "C", ra: 5, dec: 6 })]
        teList.saved = []
        teList.list = []
        inj_toaster.shown = []
        inj_mountConnection.connected = true
    }

    function cleanup() {
        inj_stackView.pop(null)
    }

    function openObjects(list, celestial) {
        return inj_stackView.push("qrc:/Page/UserObjectPage.qml", { objectList: list, celestial: celestial })
    }

    function setDms(input, d, m, s) {
        findChild(input, "degField").text = d
        findChild(input, "minField").text = m
        findChild(input, "secField").text = s
    }

    function dmsTexts(input) {
        return [findChild(input, "degField").text, findChild(input, "minField").text, findChild(input, "secField").text]
    }

    function test_fieldsStartWhereTheMountPoints() {
        var page = openObjects(ceList, true)
        compare(findChild(page, "nameField").text, "Current object")
        compare(dmsTexts(findChild(page, "raInput")), ["5", "30", "0.0"])
        compare(dmsTexts(findChild(page, "decInput")), ["-20", "15", "0.0"])
        verify(!findChild(page, "j2000Switch").checked, "a position read from the mount is of date")
    }

    // What the object or the list refuses, or the mount could not do,
    // reaches the user as a short message.
    function test_refusalsAreShown_data() {
        return [
            { tag: "position not read", emit: function() { ceList.current.readError() },
              message: "Cannot read mount position" },
            { tag: "altitude", emit: function() { ceList.current.altError() }, message: "Altitude out of limits" },
            { tag: "Go-To of a value that is not a number",
              emit: function() { ceList.current.invalidValue("R.A. is not a number") },
              message: "R.A. is not a number" },
            { tag: "save of a value that is not a number",
              emit: function() { ceList.invalidValue("Dec is not a number") }, message: "Dec is not a number" },
        ]
    }

    function test_refusalsAreShown(data) {
        openObjects(ceList, true)
        data.emit()
        compare(inj_toaster.shown, [data.message])
    }

    // |d| + (m + s / 60) / 60 with the sign of d; "-0" is negative; a part
    // that is not a number, or a whole outside the range, has no value.
    function test_dmsValue_data() {
        return [
            { tag: "positive", input: "decInput", parts: ["10", "30", "36"], value: 10.51 },
            { tag: "negative", input: "decInput", parts: ["-10", "30", "36"], value: -10.51 },
            { tag: "minus zero", input: "decInput", parts: ["-0", "30", "0"], value: -0.5 },
            { tag: "hours", input: "raInput", parts: ["23", "59", "59.5"], value: 23 + (59 + 59.5 / 60) / 60 },
            { tag: "past 24 h", input: "raInput", parts: ["24", "0", "1"], value: NaN },
            { tag: "60 minutes", input: "decInput", parts: ["1", "60", "0"], value: NaN },
            { tag: "letters", input: "decInput", parts: ["1x", "0", "0"], value: NaN },
            { tag: "empty seconds", input: "decInput", parts: ["1", "0", ""], value: NaN },
            { tag: "fraction of degree", input: "decInput", parts: ["1.5", "0", "0"], value: NaN },
        ]
    }

    function test_dmsValue(data) {
        var page = openObjects(ceList, true)
        var input = findChild(page, data.input)
        setDms(input, data.parts[0], data.parts[1], data.parts[2])
        if (isNaN(data.value)) {
            verify(isNaN(input.value))
            verify(findChild(input, "message").visible)
        } else {
            fuzzyCompare(input.value, data.value, 1e-12)
            verify(!findChild(input, "message").visible)
        }
    }

    // A value shown in the three fields reads back as itself; one that
    // rounds to nothing has no minus (a "-0" would read as minus minutes).
    function test_dmsShowsAValue_data() {
        return [
            { tag: "minus half a degree", value: -0.5, parts: ["-0", "30", "0.0"] },
            { tag: "a hair below zero", value: -0.00001, parts: ["0", "0", "0.0"] },
            { tag: "seconds", value: 10.51, parts: ["10", "30", "36.0"] },
        ]
    }

    function test_dmsShowsAValue(data) {
        var input = findChild(openObjects(ceList, true), "decInput")
        input.setValue(data.value)
        compare(dmsTexts(input), data.parts)
        fuzzyCompare(input.value, Math.round(data.value * 36000) / 36000, 1e-9)
    }

    function test_goToCopiesTheFieldsFirst() {
        var page = openObjects(ceList, true)
        setDms(findChild(page, "raInput"), "1", "2", "3")
        mouseClick(findChild(page, "j2000Switch"))
        mouseClick(findChild(page, "goToButton"))
        var current = ceList.current
        compare(current.goTos, 1)
        fuzzyCompare(current.ra, 1 + (2 + 3 / 60) / 60, 1e-12)
        compare(current.dec, -20.25)
        verify(current.isJ2000)

        inj_mountConnection.connected = false
        verify(!findChild(page, "goToButton").enabled, "Go To only while connected")
    }

    // The game controller: the Go-To key copies the fields and sends them;
    // the focus walks fields, switch and buttons (the saved rows' too);
    // plus and minus step a field by 1 within its range.
    function test_objectPageFollowsTheController() {
        var page = openObjects(ceList, true)
        waitForRendering(findChild(page, "objectListView"))
        press(HandleControllerListener.MOUNT_GOTO_STOP)
        compare(ceList.current.goTos, 1)
        compare(ceList.current.dec, -20.25)

        focusOn(page, "degField")
        verify(page.focusedControl === findChild(findChild(page, "raInput"), "degField"), "R.A. first")
        press(HandleControllerListener.UI_MINUS)
        compare(dmsTexts(findChild(page, "raInput")), ["4", "30", "0.0"])
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_DOWN)
        press(HandleControllerListener.UI_ADD)
        compare(dmsTexts(findChild(page, "raInput")), ["4", "30", "1.0"])
        press(HandleControllerListener.UI_DOWN)
        for (var i = 0; i < 3; ++i)
            press(HandleControllerListener.UI_ADD)
        compare(dmsTexts(findChild(page, "decInput")), ["-17", "15", "0.0"])
        press(HandleControllerListener.MOUNT_GOTO_STOP)
        compare(ceList.current.goTos, 2)
        fuzzyCompare(ceList.current.ra, 4.5 + 1 / 3600, 1e-12)
        compare(ceList.current.dec, -17.25)

        focusOn(page, "j2000Switch")
        verify(!findChild(page, "j2000Switch").checked, "read from the mount: of date")
        press(HandleControllerListener.UI_OK)
        verify(findChild(page, "j2000Switch").checked)
        focusOn(page, "saveButton")
        findChild(page, "nameField").text = "By pad"
        press(HandleControllerListener.UI_OK)
        compare(ceList.saved.length, 1)
        compare(ceList.saved[0].name, "By pad")
        focusOn(page, "rowButton")
        press(HandleControllerListener.UI_OK)
        compare(findChild(page, "nameField").text, "A", "the first saved row's Load")

        inj_mountConnection.connected = false
        press(HandleControllerListener.MOUNT_GOTO_STOP)
        compare(ceList.current.goTos, 2, "no Go-To without a mount")
    }

    // Plus on a whole-degree field stops at the input's range.
    function test_objectFieldStepStopsAtItsRange() {
        var page = openObjects(teList, false)
        var axis = findChild(page, "axis1Input")
        setDms(axis, "539", "0", "0")
        focusOn(page, "degField")
        verify(page.focusedControl === findChild(axis, "degField"), "R.A. and Dec are skipped while hidden")
        press(HandleControllerListener.UI_ADD)
        press(HandleControllerListener.UI_ADD)
        compare(dmsTexts(axis), ["540", "0", "0"])
    }

    // Bad text in any field is refused: no Go-To, no save, a message.
    function test_badFieldsAreRefused_data() {
        return [
            { tag: "R.A.", celestial: true, input: "raInput", parts: ["25", "0", "0"] },
            { tag: "Dec", celestial: true, input: "decInput", parts: ["abc", "0", "0"] },
            { tag: "Axis1", celestial: false, input: "axis1Input", parts: ["541", "0", "0"] },
            { tag: "Axis2", celestial: false, input: "axis2Input", parts: ["1", "0", "x"] },
        ]
    }

    function test_badFieldsAreRefused(data) {
        var list = data.celestial ? ceList : teList
        var page = openObjects(list, data.celestial)
        var input = findChild(page, data.input)
        setDms(input, data.parts[0], data.parts[1], data.parts[2])
        compare(findChild(input, "message").text, input.errorText)
        verify(findChild(input, "message").visible)
        mouseClick(findChild(page, "goToButton"))
        mouseClick(findChild(page, "saveButton"))
        compare(list.current.goTos, 0)
        compare(list.saved, [])
        // The toast repeats the field's own message.
        compare(inj_toaster.shown, [input.errorText, input.errorText])
    }

    function test_saveLoadReorderDelete() {
        var page = openObjects(ceList, true)
        var name = findChild(page, "nameField")
        name.text = "M31 by hand"
        mouseClick(findChild(page, "saveButton"))
        compare(ceList.saved.length, 1)
        compare(ceList.saved[0].name, "M31 by hand")
        compare(ceList.saved[0].ra, 5.5)

        name.text = ""
        mouseClick(findChild(page, "saveButton"))
        compare(ceList.saved.length, 1, "no save without a name")

        var listView = findChild(page, "objectListView")
        waitForRendering(listView)
        mouseClick(findChild(listView.itemAtIndex(1), "rowButton"))
        compare(name.text, "B")
        compare(dmsTexts(findChild(page, "decInput")), ["-4", "0", "0.0"])

        mouseClick(findChild(page, "editButton"))
        mouseClick(listView.itemAtIndex(2), 10, 10)
        mouseClick(findChild(page, "upButton"))
        compare(ceList.list.map(function (o) { return o.name }), ["A", "C", "B"])
        mouseClick(findChild(listView.itemAtIndex(0), "rowButton"))
        compare(ceList.list.map(function (o) { return o.name }), ["C", "B"])
    }

    function test_terrestrialObjects() {
        var page = openObjects(teList, false)
        verify(!findChild(page, "raInput").visible)
        compare(dmsTexts(findChild(page, "axis1Input")), ["12", "30", "0.0"])
        compare(dmsTexts(findChild(page, "axis2Input")), ["-3", "15", "0.0"])
        setDms(findChild(page, "axis1Input"), "-540", "0", "0")
        mouseClick(findChild(page, "goToButton"))
        compare(teList.current.axis1, -540)
        compare(teList.current.goTos, 1)
    }

    // The camera programme.
    component FakeGroup: QtObject {
        property real exposureSec: 10
        property real photoIntervalSec: 2
        property int photos: 1
        property bool enExposure: true
        property string exposureCur
        property string photoIntervalCur
        property string photosCur
    }

    Component {
        id: groupComponent
        FakeGroup {}
    }

    QtObject {
        id: inj_cameraControl
        property var list: []
        property string count: "0.0"
        property bool isBulb: false
        property bool isRunning: false
        property var calls: []
        property var loaded: null
        signal taskDone()
        signal invalidValue(string message)
        function record(c) { calls.push(c); calls = calls }
        function load(i) {
            var from = list[i]
            loaded = from ? groupComponent.createObject(testCase, { exposureSec: from.exposureSec,
                                                                    photoIntervalSec: from.photoIntervalSec,
                                                                    photos: from.photos,
                                                                    enExposure: from.enExposure }) : null
            return loaded
        }
        function save(p) { record("save(" + p.photos + "," + p.exposureSec + "," + p.photoIntervalSec + ")") }
        function add() { record("add") }
        function shutterOnOff(on) { record("shutter(" + on + ")") }
        function startTask() { record("start"); isRunning = true }
        function stopTask() { record("stop"); isRunning = false }
    }

    function resetCamera() {
        inj_cameraControl.calls = []
        inj_cameraControl.isRunning = false
        inj_cameraControl.isBulb = false
        inj_cameraControl.list = [groupComponent.createObject(testCase, { photos: 2, exposureSec: 3 }),
                                  groupComponent.createObject(testCase, { enExposure: false })]
    }

    function test_timerTab() {
        resetCamera()
        var page = inj_stackView.push("qrc:/Page/CameraControlPage.qml")
        var groups = findChild(page, "groupList")
        waitForRendering(groups)
        compare(findChild(groups.itemAtIndex(0), "exposureCell").target, "3s")
        compare(groups.itemAtIndex(1).opacity, 0.5, "a disabled group is faded")
        for (var name of ["photos", "exposure", "pause"]) {
            var title = findChild(page, name + "Title")
            var cell = findChild(groups.itemAtIndex(0), name + "Cell")
            fuzzyCompare(title.mapToItem(page, 0, 0).x, cell.mapToItem(page, 0, 0).x, 0.5,
                         name + ": the title stands over its column")
        }
        var start = findChild(page, "startButton")
        mouseClick(start)
        compare(inj_cameraControl.calls, ["start"])
        compare(start.text, "Stop")
        verify(!findChild(page, "editButton").enabled, "no editing while running")
        verify(!findChild(groups.itemAtIndex(0), "rowButton").enabled)
        inj_cameraControl.taskDone()
        compare(inj_toaster.shown, ["Groups exposure finished"])
        mouseClick(start)
        compare(inj_cameraControl.calls, ["start", "stop"])

        inj_mountConnection.connected = false
        verify(!start.enabled, "Start only while connected")
        inj_mountConnection.connected = true
        inj_cameraControl.list = []
        verify(!start.enabled, "nor with no groups")
    }

    // The game controller: the tab key changes the tab; the focus walks the
    // shown tab's buttons, the groups' own too; OK held on Bulb Shutter
    // holds the shutter open.
    function test_cameraPageFollowsTheController() {
        resetCamera()
        var page = inj_stackView.push("qrc:/Page/CameraControlPage.qml")
        waitForRendering(findChild(page, "groupList"))
        press(HandleControllerListener.UI_DOWN)
        compare(page.focusedControl, findChild(page, "startButton"))
        press(HandleControllerListener.UI_OK)
        compare(inj_cameraControl.calls, ["start"])
        press(HandleControllerListener.UI_OK)
        compare(inj_cameraControl.calls, ["start", "stop"])
        focusOn(page, "rowButton")
        press(HandleControllerListener.UI_OK)
        compare(inj_stackView.currentItem.profile, inj_cameraControl.loaded, "the first group opened")
        inj_stackView.pop()

        press(HandleControllerListener.UI_TAB)
        verify(inj_cameraControl.isBulb)
        press(HandleControllerListener.UI_DOWN)
        compare(page.focusedControl, findChild(page, "bulbButton"))
        inj_cameraControl.calls = []
        press(HandleControllerListener.UI_OK)
        compare(inj_cameraControl.calls, ["shutter(true)"])
        release(HandleControllerListener.UI_OK)
        compare(inj_cameraControl.calls, ["shutter(true)", "shutter(false)"])
        press(HandleControllerListener.UI_TAB)
        verify(!inj_cameraControl.isBulb, "the tab key wraps")
    }

    // The group page covers the header: the controller walks its fields and
    // Save, and its cancel key goes back without saving.
    function test_exposureGroupPageFollowsTheController() {
        resetCamera()
        var page = inj_stackView.push("qrc:/Page/CameraControlPage.qml")
        var groups = findChild(page, "groupList")
        waitForRendering(groups)
        mouseClick(findChild(groups.itemAtIndex(0), "rowButton"))
        var groupPage = inj_stackView.currentItem
        focusOn(groupPage, "photosField")
        press(HandleControllerListener.UI_ADD)
        compare(findChild(groupPage, "photosField").text, "3")
        press(HandleControllerListener.UI_CANCEL)
        compare(inj_stackView.currentItem, page)
        compare(inj_cameraControl.calls, [], "cancel saves nothing")

        mouseClick(findChild(groups.itemAtIndex(0), "rowButton"))
        groupPage = inj_stackView.currentItem
        focusOn(groupPage, "enabledSwitch")
        press(HandleControllerListener.UI_OK)
        focusOn(groupPage, "exposureField")
        press(HandleControllerListener.UI_MINUS)
        focusOn(groupPage, "saveButton")
        press(HandleControllerListener.UI_OK)
        compare(inj_cameraControl.calls, ["save(2,2,2)"])
        compare(inj_stackView.currentItem, page)
    }

    function test_bulbTab() {
        resetCamera()
        var page = inj_stackView.push("qrc:/Page/CameraControlPage.qml")
        mouseClick(findChild(page, "tabBar").itemAt(1))
        verify(inj_cameraControl.isBulb)
        var bulb = findChild(page, "bulbButton")
        mousePress(bulb)
        compare(inj_cameraControl.calls, ["shutter(true)"])
        inj_cameraControl.count = "2.5"
        compare(findChild(page, "countText").text, "2.5")
        mouseRelease(bulb)
        compare(inj_cameraControl.calls, ["shutter(true)", "shutter(false)"])
    }

    function test_exposureGroupPage() {
        resetCamera()
        var page = inj_stackView.push("qrc:/Page/CameraControlPage.qml")
        var groups = findChild(page, "groupList")
        waitForRendering(groups)
        mouseClick(findChild(groups.itemAtIndex(0), "rowButton"))
        var groupPage = inj_stackView.currentItem
        compare(inj_mainUIUtil.showHeader.value, false, "the group page covers the window")
        var photos = findChild(groupPage, "photosField")
        compare(photos.text, "2")
        photos.text = "0"
        verify(findChild(photos, "message").visible)
        compare(findChild(photos, "message").text, "Enter a number of photos from 1 to 999999")
        verify(!findChild(groupPage, "saveButton").enabled)
        photos.text = "4"
        findChild(groupPage, "exposureField").text = "2.6"
        mouseClick(findChild(groupPage, "saveButton"))
        compare(inj_cameraControl.calls, ["save(4,3,2)"])
        compare(inj_stackView.currentItem, page)
        compare(inj_mainUIUtil.showHeader.value, true)
    }
}
