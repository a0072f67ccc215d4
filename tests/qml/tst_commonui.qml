import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import "qrc:/CommonUI"
import "FrameCount.js" as FrameCount

// The shared components the pages are built from.
TestCase {
    id: testCase
    name: "CommonUI"
    width: 400
    height: 600
    visible: true
    when: windowShown

    // What the window shell gives every component.
    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    Column {
        width: parent.width

        UI_FineTuning {
            id: retries
            adjParam: 1
            validator: IntValidator { bottom: 1; top: 100 }
        }

        UI_FineTuning {
            id: seconds
            adjParam: 0.5
            validator: DoubleValidator { bottom: 0; top: 59.99 }
        }

        UI_FineTuning {
            id: unbounded
            adjParam: 10
        }

        UI_TranslatableComboBox {
            id: combo
            tr_model: [{ value: 0, text: "Prompt Mode" }, { value: 1, text: "Use EQ" }, { value: 2, text: "Use AZ" }]
            tr_modelToString: function (item) { return item.text.toUpperCase() }
        }

        UI_TextInput {
            id: textInput
            hasCloseBtn: true
        }

        UI_Switch {
            id: offSwitch
        }
    }

    Component {
        id: wheelComponent
        UI_BusyIndicator { running: false }
    }

    SignalSpy { id: showTextSpy; signalName: "showText" }

    function clickArrow(field, name) {
        var arrow = findChild(field, name)
        verify(arrow, name)
        mouseClick(arrow)
    }

    function test_fineTuningStepsWithinTheValidator_data() {
        return [
            { tag: "down in range", field: "retries", text: "50", arrow: "decrement", expected: 49 },
            { tag: "up in range", field: "retries", text: "50", arrow: "increment", expected: 51 },
            { tag: "down at the bottom", field: "retries", text: "1", arrow: "decrement", expected: 1 },
            { tag: "up at the top", field: "retries", text: "100", arrow: "increment", expected: 100 },
            { tag: "up above the top", field: "retries", text: "500", arrow: "increment", expected: 100 },
            { tag: "down above the top", field: "retries", text: "500", arrow: "decrement", expected: 100 },
            { tag: "down below the bottom", field: "retries", text: "-7", arrow: "decrement", expected: 1 },
            { tag: "empty field counts as 0", field: "retries", text: "", arrow: "increment", expected: 1 },
            { tag: "no number counts as 0", field: "retries", text: "abc", arrow: "decrement", expected: 1 },
            { tag: "half step up", field: "seconds", text: "58.5", arrow: "increment", expected: 59 },
            { tag: "half step past the top", field: "seconds", text: "59.8", arrow: "increment", expected: 59.99 },
            { tag: "half step past the bottom", field: "seconds", text: "0.25", arrow: "decrement", expected: 0 },
            { tag: "no validator, no limit", field: "unbounded", text: "-5", arrow: "decrement", expected: -15 },
        ]
    }

    function test_fineTuningStepsWithinTheValidator(data) {
        var field = { retries: retries, seconds: seconds, unbounded: unbounded }[data.field]
        field.text = data.text
        showTextSpy.clear()
        showTextSpy.target = field
        clickArrow(field, data.arrow)
        compare(showTextSpy.count, 1)
        fuzzyCompare(showTextSpy.signalArguments[0][0], data.expected, 1e-9)
        compare(field.text, data.text, "the field leaves its text to its user")
    }

    function test_comboBoxShowsMappedTextsAndSelectsByValue() {
        compare(combo.count, 3)
        compare(combo.textAt(1), "USE EQ")
        combo.tr_setFromValue(2)
        compare(combo.currentIndex, 2)
        compare(combo.tr_currentValue, 2)
        combo.tr_setFromValue(0)
        compare(combo.tr_currentValue, 0)
        combo.tr_setFromValue(7)
        compare(combo.currentIndex, -1, "no item for a value it does not have")
        compare(combo.tr_currentValue, undefined)
    }

    function test_comboBoxSelectsBeforeItIsComplete() {
        // A page may set the value from its own completion handler, which
        // can run before the combo box's.
        var box = Qt.createQmlObject('import QtQuick; import "qrc:/CommonUI"; UI_TranslatableComboBox {'
                                     + ' tr_model: [{ value: 5 }, { value: 9 }];'
                                     + ' Component.onCompleted: tr_setFromValue(9) }', testCase)
        compare(box.currentIndex, 1)
        compare(box.count, 2)
        box.destroy()
    }

    function test_textInputClearButtonEmptiesTheText() {
        textInput.text = "192.168.0.1"
        var clear = findChild(textInput, "clearButton")
        verify(clear.visible)
        mouseClick(clear)
        compare(textInput.text, "")
    }

    // The largest difference of one colour channel.
    function channelDistance(a, b) {
        return Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
    }

    Component {
        id: switchOnPage
        Rectangle {
            property alias control: control
            width: 80
            height: 50
            UI_Switch { id: control; anchors.centerIn: parent }
        }
    }

    function test_offSwitchHandleStandsOutFromThePage_data() {
        return [
            { tag: "day", night: false, page: "#fafafa" },
            { tag: "night", night: true, page: "black" },
        ]
    }

    // The rim of the handle, where it rises above the track, is what sets it
    // apart from the page.
    function test_offSwitchHandleStandsOutFromThePage(data) {
        inj_nightManager.isNight = data.night
        var page = createTemporaryObject(switchOnPage, testCase, { color: data.page })
        page.control.checked = false
        var handle = findChild(page.control, "handle")
        var top = handle.mapToItem(page, handle.width / 2, 0.5)
        waitForRendering(page)
        var image = grabImage(page)
        var pageColor = Qt.color(data.page)
        inj_nightManager.isNight = false
        var distance = channelDistance(image.pixel(Math.floor(top.x), Math.floor(top.y)), pageColor)
        verify(distance > 0.25, "the handle's rim differs by " + distance)
    }

    // A wheel turns while its work runs, and once the work has ended the
    // window draws no more than before it, however short the work was: one
    // started and stopped in the same tick, before any frame, draws nothing.
    function test_busyWheelDrawsOnlyWhileItsWorkRuns_data() {
        return [
            { tag: "ended in the tick it started", turned: false },
            { tag: "ended after turning", turned: true },
        ]
    }

    function test_busyWheelDrawsOnlyWhileItsWorkRuns(data) {
        // No caret blinks meanwhile.
        testCase.forceActiveFocus()
        var wheel = createTemporaryObject(wheelComponent, testCase)
        FrameCount.verifyIdleAfter(testCase, Window.window, function () {
            wheel.running = true
            // Turning, it has the window draw on with nothing else changing.
            if (data.turned)
                FrameCount.waitForFrames(testCase, Window.window, 5)
            wheel.running = false
        }, data.tag)
    }
}
