import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The polar clock page: the illuminator slider follows the mount, the view
// refreshes only while the page shows.
TestCase {
    id: testCase
    name: "PolarScopePage"
    width: 400
    height: 800
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    QtObject {
        id: mountWithLed
        property var brightness: []
        function hasPolarScopeLED() { return true }
        function setPolarLEDBrightness(b) { brightness.push(b) }
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: false
        property var mount: null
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

    function cleanup() {
        inj_stackView.pop(null)
        inj_mountConnection.connected = false
        inj_mountConnection.mount = null
    }

    function test_withoutMountTheSliderIsDisabled() {
        inj_appCore.pScopeLight = 0.3
        var page = inj_stackView.push("qrc:/Page/PolarScopePage.qml")
        compare(inj_mainUIUtil.showHeader.value, false)
        compare(inj_mainUIUtil.showFooter.value, false)
        var slider = findChild(page, "illuminator")
        compare(slider.value, 3)
        compare(slider.enabled, false)
        page.handleControllerAction(HandleControllerListener.UI_ADD, 0, HandleController.DOWN, 1)
        compare(slider.value, 3)
        compare(inj_appCore.pScopeLight, 0.3)
        // Three rows above the reticle, which now sits in the page.
        compare(inj_polarScopeInfo.infoList.length, 3)
        verify(inj_polarScopePaintedItem.parent !== null)
    }

    function test_withLedTheControllerSetsTheIlluminator() {
        inj_appCore.pScopeLight = 0.9
        mountWithLed.brightness = []
        inj_mountConnection.mount = mountWithLed
        inj_mountConnection.connected = true
        var page = inj_stackView.push("qrc:/Page/PolarScopePage.qml")
        var slider = findChild(page, "illuminator")
        verify(slider.enabled)
        page.handleControllerAction(HandleControllerListener.UI_ADD, 0, HandleController.DOWN, 1)
        page.handleControllerAction(HandleControllerListener.UI_ADD, 0, HandleController.DOWN, 1)  // stops at 10
        compare(slider.value, 10)
        compare(inj_appCore.pScopeLight, 1)
        compare(mountWithLed.brightness, [1, 1])
        page.handleControllerAction(HandleControllerListener.UI_MINUS, 0, HandleController.DOWN, 1)
        compare(inj_appCore.pScopeLight, 0.9)
    }

    function infoRows(drawing) {
        var rows = []
        for (var i = 0; i < drawing.children.length; ++i) {
            if (drawing.children[i].objectName === "infoRow")
                rows.push(drawing.children[i])
        }
        return rows
    }

    // Each refresh's information shows on the rows made with the view: rows
    // made anew at every refresh would leave destroyed ones in the layout's
    // list until its next polish, laid out by a resize before it.
    function test_hemisphereTabsAndRefresh() {
        var page = inj_stackView.push("qrc:/Page/PolarScopePage.qml")
        var drawing = findChild(page, "drawing")
        verify(drawing.activated)
        var rows = infoRows(drawing)
        compare(rows.length, 3)
        page.handleControllerAction(HandleControllerListener.UI_TAB, 0, HandleController.DOWN, 1)
        compare(inj_polarScopeInfo.north, false)
        compare(inj_polarScopePaintedItem.north, false)
        compare(inj_polarScopeInfo.infoList[2].field, "Octans Position")
        var now = infoRows(drawing)
        compare(now.length, rows.length)
        for (var i = 0; i < rows.length; ++i)
            verify(now[i] === rows[i], "row " + i + " was made anew")
        compare(rows[2].children[0].text, "Octans Position")
        page.handleControllerAction(HandleControllerListener.UI_TAB, 0, HandleController.DOWN, 1)
        compare(inj_polarScopeInfo.north, true)
        inj_stackView.push(Qt.createQmlObject("import QtQuick; Item {}", testCase))
        verify(!drawing.activated)  // covered: no refresh
    }
}
