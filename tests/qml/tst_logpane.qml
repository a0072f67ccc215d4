import QtQuick
import QtQuick.Controls
import QtTest

// The log pane of the base library: visibility kept in the settings, lines
// from the log sink.
TestCase {
    id: testCase
    name: "LogPane"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function createPane() {
        var component = Qt.createComponent("qrc:/LogPane.qml")
        compare(component.status, Component.Ready, component.errorString())
        return createTemporaryObject(component, testCase)
    }

    function test_visibilityIsKept() {
        var pane = createPane()
        var text = findChild(pane, "logText")
        verify(pane.hidden, "hidden by default")
        mouseClick(findChild(pane, "logButton"))
        verify(!pane.hidden)
        compare(inj_kvStore.loadBool("logpane.hidden", true), false)

        var again = createPane()
        verify(!again.hidden, "the next pane starts as the last one was left")
        mouseClick(findChild(again, "logButton"))
        compare(inj_kvStore.loadBool("logpane.hidden", false), true)
    }

    function test_sinkLinesAreAppendedAndCleared() {
        var pane = createPane()
        var text = findChild(pane, "logText")
        inj_qSignalLogSink.writeSignal("first line")
        inj_qSignalLogSink.writeSignal("second line")
        compare(text.getText(0, text.length), "first line\nsecond line")
        mouseClick(findChild(pane, "clearButton"))
        compare(text.length, 0)
    }
}
