import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"
import "qrc:/Page"

// At night nothing on the red-on-black screen is white: every pop-up and
// drop-down list, black on black, shows its edge in dim red, and disabled
// texts, placeholders and control parts are a dim red rather than the
// style's grey.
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

    // The polar-alignment star list's rows, without a mount.
    QtObject {
        id: inj_alignStarCalculator
        property var list0: []
        property var list1: []
        property var list2: []
        function setSearchText(index012, text) {}
        function setDisplayed(index012, shown) {}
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

    // The shared controls, each disabled: a menu tile, a button, a combo box
    // (its text and arrow), a tab, a row's label, a text field, the arrows of
    // a number field, a slider's title and a list row of the style's.
    Component {
        id: disabledControls
        Column {
            width: 300
            UI_MenuGrid {
                width: 300
                height: 150
                entries: [{ text: "Point and Go", action: function () {}, enabled: false }]
            }
            UI_Button { objectName: "button"; text: "Apply"; enabled: false }
            UI_TranslatableComboBox {
                objectName: "combo"
                width: 200
                enabled: false
                tr_model: [{ value: 0, text: "Use EQ" }]
                tr_modelToString: function (item) { return item.text }
                Component.onCompleted: currentIndex = 0
            }
            TabBar {
                width: 300
                UI_TabButton { text: "Network" }
                UI_TabButton { objectName: "tab"; text: "Serial"; enabled: false }
            }
            UI_Row {
                objectName: "row"
                enabled: false
                paramText: "Fixed IP"
                UI_TextInput { objectName: "textInput"; text: "192.168.4.1"; Layout.fillWidth: true }
            }
            UI_NumberField { objectName: "numberField"; enabled: false; step: 1; text: "3"; width: 200 }
            UI_Slider { objectName: "slider"; enabled: false; titleText: "LED"; valueText: "3" }
            ItemDelegate {
                id: delegate
                objectName: "delegate"
                text: "Sidereal"
                enabled: false
                UI_NightDisabledInk { control: delegate }
            }
        }
    }

    // The text items under `item` that are drawn.
    function drawnTexts(item, found) {
        if (item.visible && typeof item.color !== "undefined" && typeof item.text === "string" && item.text !== ""
                && typeof item.truncated === "boolean")
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            drawnTexts(item.children[i], found)
        return found
    }

    function test_disabledTextsAreDimRedAtNight_data() {
        return [
            { tag: "menu tile", find: function (c) { return findChild(c, "entryText") } },
            { tag: "button", find: function (c) { return findChild(c, "button").contentItem } },
            { tag: "button icon", find: function (c) {
                var button = findChild(c, "button")
                return { enabled: button.enabled, get color() { return button.icon.color } }
            } },
            { tag: "combo box text", find: function (c) { return findChild(c, "combo").contentItem } },
            { tag: "combo box arrow", find: function (c) { return findChild(c, "combo").indicator } },
            { tag: "tab", find: function (c) { return findChild(findChild(c, "tab"), "tabText") } },
            { tag: "row label", find: function (c) { return drawnTexts(findChild(c, "row"), [])[0] } },
            { tag: "text field", find: function (c) { return findChild(c, "textInput") } },
            { tag: "number field", find: function (c) { return findChild(findChild(c, "numberField"), "field") } },
            { tag: "number arrow", find: function (c) {
                return findChild(findChild(c, "numberField"), "increment").contentItem } },
            { tag: "slider title", find: function (c) { return drawnTexts(findChild(c, "slider"), [])[0] } },
            { tag: "list row", find: function (c) { return findChild(c, "delegate").contentItem } },
        ]
    }

    function test_disabledTextsAreDimRedAtNight(data) {
        var controls = createTemporaryObject(disabledControls, testCase)
        var ink = data.find(controls)
        verify(ink, "the drawn text")
        verify(!ink.enabled, "disabled")
        checkInkFollowsTheNight(ink, "")
    }

    // A disabled control's text, or a placeholder: the style's grey by day,
    // the night's dim red at night, the grey again when the day comes back.
    function checkInkFollowsTheNight(ink, say) {
        var day = Qt.color(ink.color)
        verify(day.r === day.g && day.g === day.b, say + "a grey by day: " + day)

        inj_nightManager.isNight = true
        var night = Qt.color(ink.color)
        verify(night.g === 0 && night.b === 0 && night.r >= 0.4 && night.r < 0.9 && night.a === 1,
               say + "dim red at night: " + night)

        inj_nightManager.isNight = false
        verify(Qt.colorEqual(ink.color, day), say + "the day's grey again: " + ink.color)
    }

    // The shared fields, each with a placeholder and no text.
    Component {
        id: placeholderFields
        Column {
            width: 300
            UI_TextInput { objectName: "search"; placeholderText: "Search"; hasIconSearch: true }
            UI_NumberField { objectName: "number"; placeholderText: "0"; step: 1; width: 200 }
            UI_FineTuning { objectName: "fine"; placeholderText: "0.0" }
        }
    }

    function test_placeholdersAreDimRedAtNight_data() {
        return [
            { tag: "text field", name: "search", placeholder: "Search" },
            { tag: "number field", name: "number", placeholder: "0" },
            { tag: "fine-tuning field", name: "fine", placeholder: "0.0" },
        ]
    }

    function test_placeholdersAreDimRedAtNight(data) {
        var fields = createTemporaryObject(placeholderFields, testCase)
        var shown = drawnTexts(findChild(fields, data.name), []).filter(function (t) {
            return t.text === data.placeholder
        })
        compare(shown.length, 1, "the placeholder is drawn")
        checkInkFollowsTheNight(shown[0], "")
    }

    // The polar-alignment star list while no mount is connected: the page,
    // and all it shows, is disabled.
    Component {
        id: starListWithoutMount
        AlignStarAstroListPage {
            width: 400
            height: 600
            title: "Choose Polar Align Star"
        }
    }

    function test_disabledListPageIsDimRedAtNight_data() {
        var star = { a: "Polaris", b: "2.0", c: "Alt 40", d: "Az 0", isEnableListItem: true }
        return [
            // the title, the search placeholder, the four texts and the arrow
            { tag: "with rows", rows: [star], texts: 7 },
            // the title, the search placeholder and "No objects"
            { tag: "empty", rows: [], texts: 3 },
        ]
    }

    function test_disabledListPageIsDimRedAtNight(data) {
        inj_alignStarCalculator.list0 = data.rows
        var page = createTemporaryObject(starListWithoutMount, testCase)
        verify(!page.enabled, "disabled without a mount")
        tryCompare(page.listView, "count", data.rows.length)
        waitForRendering(page)
        var texts = drawnTexts(page, [])
        compare(texts.length, data.texts, texts.map(function (t) { return t.text }).join(" | "))
        for (var i = 0; i < texts.length; ++i)
            checkInkFollowsTheNight(texts[i], "\"" + texts[i].text + "\": ")
    }

    // A disabled slider in the night's palette: the style draws its track
    // and knob in a grey, which the night turns to a dim red.
    Component {
        id: disabledSliderInTheNightsPalette
        Rectangle {
            property alias slider: slider
            width: 300
            height: slider.height
            color: "black"
            Material.theme: Material.Dark
            Material.accent: "red"
            Material.background: "black"
            Material.foreground: Material.color(Material.Red)
            UI_Slider {
                id: slider
                enabled: false
                valueMin: 0
                valueMax: 10
                value: 3
                rowBottomDivider: false
            }
        }
    }

    function test_disabledSliderIsDimRedAtNight() {
        var box = createTemporaryObject(disabledSliderInTheNightsPalette, testCase)
        var times = [{ night: false }, { night: true }, { night: false }]
        for (var i = 0; i < times.length; ++i) {
            inj_nightManager.isNight = times[i].night
            waitForRendering(box)
            var shot = grabImage(box)
            var drawn = 0, greys = 0
            for (var y = 0; y < shot.height; ++y) {
                for (var x = 0; x < shot.width; ++x) {
                    var c = shot.pixel(x, y)
                    if (c.r + c.g + c.b < 0.05)
                        continue  // the black beneath
                    ++drawn
                    if (c.g > 0.02 || c.b > 0.02)
                        ++greys
                }
            }
            var say = times[i].night ? "at night: " : "by day: "
            verify(drawn >= 300, say + "the track and knob are drawn (" + drawn + " pixels)")
            if (times[i].night)
                compare(greys, 0, say + "nothing of it is grey")
            else
                verify(greys >= 300, say + "the style's grey (" + greys + " pixels)")
        }
    }

    Component {
        id: polarScopeDrawing
        PolarScopeDrawing { width: 300; height: 400 }
    }

    // The dot where Polaris must sit is the reticle's only grey: the
    // reticle is told when night falls and when the day comes back.
    function test_polarClockMarkerFollowsTheNight() {
        var drawing = createTemporaryObject(polarScopeDrawing, testCase)
        verify(drawing)
        compare(inj_polarScopePaintedItem.night, false)
        inj_nightManager.isNight = true
        compare(inj_polarScopePaintedItem.night, true)
        inj_nightManager.isNight = false
        compare(inj_polarScopePaintedItem.night, false)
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
