import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The pages of the pointing model in force (its sync samples and its error
// terms) and the alt-az tracking test page, over objects that record what
// the pages hand them.
TestCase {
    id: testCase
    name: "AlignmentPages"
    width: 428
    height: 800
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
        id: fakeMount
    }

    QtObject {
        id: inj_mountConnection
        property var mount: fakeMount
        readonly property bool connected: !!mount
        signal mountChanged_q()
    }

    QtObject {
        id: inj_alignmentDataContainer
        property var syncSamples_UI: []
        property real idAmin: 1.26
        property real chAmin: -2.34
        property real npAmin: 0.5
        property real melAmin: 3
        property real mazAmin: -4
        property real tiltAmin: 0.04
        property var writes: []
        onChAminChanged: { writes.push("ch=" + chAmin); writes = writes }
        onNpAminChanged: { writes.push("np=" + npAmin); writes = writes }
    }

    QtObject {
        id: inj_syncManager
        property int minimumQuality: 2
        property var calls: []
        function record(c) { calls.push(c); calls = calls }
        function changeAlign() { record("next") }
        function removeSample(i) { record("remove(" + i + ")") }
        function setMinimumQuality(q) { record("quality(" + q + ")"); minimumQuality = q }
    }

    QtObject {
        id: inj_testAZTracking
        property real p: 0.5
        property real i: 0.01
        property real d: 0
        property var streamChannels: ["err P", "err I", "err D", "pidOut"]
        property int streamLength: 4
        property real scale: 1
        signal streamChanged()
        // Channel c, step back k, axis a: a value of a known size, and a
        // tiny one on the derivative channel.
        function streamValue(c, k, a) { return c === 2 ? 1e-25 : scale * (c + 1) * Math.pow(10, -k) * (a ? -1 : 1) }
    }

    function init() {
        inj_mountConnection.mount = fakeMount
        inj_syncManager.calls = []
        inj_syncManager.minimumQuality = 2
        inj_alignmentDataContainer.syncSamples_UI = [
            { a: "Az 10.0 Alt 40.0", b: "Vega", c: "[2]", d: "", isEnableListItem: true },
            { a: "Az 200.0 Alt 20.0", b: "M31", c: "", d: "", isEnableListItem: true },
            { a: "Az 90.0 Alt 60.0", b: "Altair", c: "[1]", d: "", isEnableListItem: true }
        ]
        inj_alignmentDataContainer.writes = []
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_languageManager.language = "en"
    }

    function test_syncSamplesRowsAndActions() {
        var page = inj_stackView.push("qrc:/Page/SyncSamplesPage.qml")
        var list = findChild(page, "sampleList")
        waitForRendering(list)
        compare(list.count, 3)
        compare(findChild(list.itemAtIndex(0), "sampleName").text, "Vega")
        compare(findChild(list.itemAtIndex(0), "alignMark").text, "[2]")
        compare(findChild(list.itemAtIndex(1), "alignMark").text, "")
        verify(!findChild(page, "noSamples").visible)

        mouseClick(findChild(list.itemAtIndex(1), "deleteButton"))
        mouseClick(findChild(page, "nextButton"))
        var quality = findChild(page, "qualityBox")
        compare(quality.value, 2)
        quality.increase()
        quality.valueModified()
        compare(inj_syncManager.calls, ["remove(1)", "next", "quality(3)"])

        inj_alignmentDataContainer.syncSamples_UI = []
        verify(findChild(page, "noSamples").visible)
        verify(!findChild(page, "nextButton").enabled)
    }

    function rowText(page, name) {
        return findChild(page, name).value
    }

    function test_compensationShowsOneDecimal() {
        var page = inj_stackView.push("qrc:/Page/AlignCompensationPage.qml")
        compare(rowText(page, "idRow"), "1.3")
        compare(findChild(page, "chField").text, "-2.3")
        compare(findChild(page, "npField").text, "0.5")
        compare(rowText(page, "melRow"), "3.0")
        compare(rowText(page, "mazRow"), "-4.0")
        compare(rowText(page, "tiltRow"), "0.0")
        inj_stackView.pop()
        compare(inj_alignmentDataContainer.writes, [], "a visit does not round the terms")
    }

    // A term a hair below zero is zero, not "-0.0".
    function test_compensationTermsThatRoundToZeroHaveNoSign() {
        var c = inj_alignmentDataContainer
        c.idAmin = -0.04
        c.chAmin = -0.03
        c.mazAmin = -0.049
        var page = inj_stackView.push("qrc:/Page/AlignCompensationPage.qml")
        compare(rowText(page, "idRow"), "0.0")
        compare(findChild(page, "chField").text, "0.0")
        compare(rowText(page, "mazRow"), "0.0")
        inj_stackView.pop()
        c.idAmin = 1.26
        c.chAmin = -2.34
        c.mazAmin = -4
        c.writes = []
    }

    function test_compensationWithoutMount() {
        inj_mountConnection.mount = null
        var page = inj_stackView.push("qrc:/Page/AlignCompensationPage.qml")
        compare(rowText(page, "idRow"), "0.0")
        compare(findChild(page, "chField").text, "0.0")
        verify(!findChild(page, "chField").enabled)
    }

    // CH and NP are written when the page is left, an acceptable edit only.
    function test_compensationWritesEditsOnLeaving_data() {
        return [
            { tag: "accepted", ch: "12.5", np: "-0.5", writes: ["ch=12.5", "np=-0.5"] },
            { tag: "not a number", ch: "12,5x", np: "0.5", writes: [] },
            { tag: "out of range", ch: "18000.1", np: "0.5", writes: [] },
            { tag: "two decimals", ch: "1.25", np: "0.5", writes: [] },
        ]
    }

    function test_compensationWritesEditsOnLeaving(data) {
        var page = inj_stackView.push("qrc:/Page/AlignCompensationPage.qml")
        var ch = findChild(page, "chField")
        ch.text = data.ch
        findChild(page, "npField").text = data.np
        compare(findChild(ch, "message").visible, data.writes.length === 0)
        if (!data.writes.length)
            compare(findChild(ch, "message").text, "Enter arc-minutes from -18000.0 to 18000.0")
        inj_stackView.pop()
        compare(inj_alignmentDataContainer.writes, data.writes)
        inj_alignmentDataContainer.chAmin = -2.34
        inj_alignmentDataContainer.npAmin = 0.5
    }

    function test_compensationClosesWhenTheMountGoes() {
        inj_stackView.push("qrc:/Page/AlignCompensationPage.qml")
        inj_mountConnection.mount = null
        inj_mountConnection.mountChanged_q()
        compare(inj_stackView.depth, 1)
    }

    function gridTexts(grid) {
        var texts = []
        for (var i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].text !== undefined)
                texts.push(grid.children[i].text)
        }
        return texts
    }

    function test_azTrackingPage() {
        var page = inj_stackView.push("qrc:/Page/TestAZTrackingPage.qml")
        compare(findChild(page, "pField").text, "0.5")
        var grid = findChild(page, "streamGrid1")
        waitForRendering(grid)
        // Row "err I" (channel 1) of axis 2: its name, then the newest value
        // and three older ones.
        var texts = gridTexts(grid)
        compare(texts.slice(5, 10), ["err I", "-2.00e+0", "-2.00e-1", "-2.00e-2", "-2.00e-3"])
        compare(texts[11], "0", "values below 1e-20 read as 0")
        inj_testAZTracking.scale = 3
        inj_testAZTracking.streamChanged()
        compare(gridTexts(grid)[6], "-6.00e+0", "refreshed on every controller step")

        var p = findChild(page, "pField")
        p.text = "1e-3"
        findChild(p, "field").textEdited()
        compare(inj_testAZTracking.p, 0.5, "bad text is not stored")
        verify(findChild(p, "message").visible)
        p.text = "0.125"
        findChild(p, "field").textEdited()
        compare(inj_testAZTracking.p, 0.125)

        // In another language the same axis blocks read it (blocks made anew
        // would be destroyed under the layout, laid out if resized first).
        inj_languageManager.language = "de"
        verify(findChild(page, "streamGrid1") === grid, "the block was made anew")
        compare(findChild(page, "axisTitle1").title, "Achse 2")
    }
}
