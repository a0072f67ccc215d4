import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// At night nothing on the red-on-black screen is white, and every pop-up
// and drop-down list, black on black, shows its edge in dim red.
TestCase {
    id: testCase
    name: "NightColours"
    width: 428
    height: 926
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        function setUI_toItem(item) {}
    }

    QtObject {
        id: inj_uiBlockingMessage
        property bool showing: false
    }

    QtObject {
        id: inj_mountModePopupStub
        signal shouldShow()
        function setResult(mode) {}
    }

    MainUIUtil {
        id: inj_mainUIUtil
        stackView: inj_stackView
    }

    StackView {
        id: inj_stackView
        anchors.fill: parent
        initialItem: Item {}
    }

    Component { id: mountModeComponent; PopupMountMode {} }
    Component { id: connectComponent; PopupConnect {} }
    Component { id: goToComponent; PopupGoTo {} }
    Component { id: filterComponent; PopupFilter {} }
    Component { id: sunComponent; PopupObsSun {} }
    Component { id: parkComponent; PopupLoadParkData {} }
    Component { id: blockingComponent; UiBlockingMessage {} }
    Component {
        id: comboComponent
        UI_TranslatableComboBox {
            y: 100
            width: 200
            tr_model: [{ value: 0, text: "Off" }, { value: 1, text: "On" }, { value: 2, text: "Auto" }]
            tr_modelToString: function (item) { return item.text }
        }
    }

    function cleanup() {
        inj_nightManager.isNight = false
        inj_uiBlockingMessage.showing = false
    }

    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function popupOf(data) {
        if (data.tag === "combo list") {
            var combo = createTemporaryObject(comboComponent, testCase)
            combo.popup.open()
            return combo.popup
        }
        var popup = createTemporaryObject(data.component, testCase)
        if (data.tag === "blocking notice")
            inj_uiBlockingMessage.showing = true
        else
            popup.open()
        return popup
    }

    function test_popUpsShowTheirEdgeAtNight_data() {
        return [
            { tag: "mount mode", component: mountModeComponent },
            { tag: "connect", component: connectComponent },
            { tag: "go-to", component: goToComponent },
            { tag: "filter", component: filterComponent },
            { tag: "sun", component: sunComponent },
            { tag: "park data", component: parkComponent },
            { tag: "blocking notice", component: blockingComponent },
            { tag: "combo list" },
        ]
    }

    function test_popUpsShowTheirEdgeAtNight(data) {
        var popup = popupOf(data)
        tryVerify(function () { return popup.opened }, 2000, "opened")
        var box = popup.background
        verify(box, "a background")
        var edge = find(box.parent, "nightEdge")
        verify(edge, "an edge")
        verify(!edge.visible, "no edge by day: the style's shadow shows the box")

        inj_nightManager.isNight = true
        verify(edge.visible)
        compare(edge.border.width, 1)
        verify(edge.border.color.a > 0.3 && edge.border.color.r > 0.4 && edge.border.color.g === 0
               && edge.border.color.b === 0, "dim red: " + edge.border.color)
        verify(edge.color.a === 0, "only an edge")
        // Around the whole box, drawn over its title bar and contents.
        compare(Qt.rect(edge.x, edge.y, edge.width, edge.height), Qt.rect(box.x, box.y, box.width, box.height))
        for (var i = 0; i < box.parent.children.length; ++i) {
            var other = box.parent.children[i]
            if (other !== edge)
                verify(edge.z > other.z, "over " + other)
        }
        popup.close()
    }

    // The header's status icon on a grey that is neither of its inks.
    readonly property color beneath: "#404040"
    Component {
        id: statusIconOnGrey
        Rectangle {
            property alias icon: icon
            width: icon.implicitWidth
            height: icon.implicitHeight
            color: testCase.beneath
            MountStatusIcon { id: icon }
        }
    }

    function channelDistance(a, b) {
        return Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
    }

    // The pixels the icon draws: those that stand out from the grey beneath.
    function drawnPixels(item) {
        waitForRendering(item)
        var shot = grabImage(item)
        var drawn = []
        for (var y = 0; y < shot.height; ++y) {
            for (var x = 0; x < shot.width; ++x) {
                var c = shot.pixel(x, y)
                if (channelDistance(c, beneath) > 0.1)
                    drawn.push(c)
            }
        }
        return drawn
    }

    // The white images would be the brightest thing at night: they are
    // drawn in the header's night red instead, from the moment night falls
    // on a shown icon until the day comes back.
    function test_statusIconTakesTheNightsRed() {
        var tile = createTemporaryObject(statusIconOnGrey, testCase)
        var image = findChild(tile.icon, "statusImage")
        tryCompare(image, "status", Image.Ready)
        var times = [{ night: false, ink: "white" }, { night: true, ink: "red" }, { night: false, ink: "white" }]
        for (var i = 0; i < times.length; ++i) {
            inj_nightManager.isNight = times[i].night
            var say = times[i].ink + (times[i].night ? " at night: " : " by day: ")
            var drawn = drawnPixels(tile)
            verify(drawn.length >= 40, say + "the icon is drawn (" + drawn.length + " pixels)")
            // Its strokes' middles, farthest from the grey, take the ink;
            // their anti-aliased edges only mix it with the grey.
            var middle = drawn.reduce(function (a, c) {
                return channelDistance(c, beneath) > channelDistance(a, beneath) ? c : a
            })
            verify(channelDistance(middle, Qt.color(times[i].ink)) < 0.15, say + middle)
            if (times[i].night) {
                var whitish = drawn.filter(function (c) { return c.g > beneath.g + 0.02 || c.b > beneath.b + 0.02 })
                compare(whitish.length, 0, say + "nothing of it is white")
            }
            compare(image.source, Qt.resolvedUrl("qrc:/image/Tracking_icon/idle.png"), say + "the same image")
        }
    }
}
