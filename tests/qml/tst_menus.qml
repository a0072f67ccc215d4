import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// The menus and the main header in a window of the desktop's first-start
// size, by day and at night: every text is there in full and readable.
TestCase {
    id: testCase
    name: "Menus"
    width: 428
    height: 926
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    QtObject {
        id: inj_mountConnection
        property bool connected: false
        property bool hasWifi: false
    }

    QtObject {
        id: inj_pointAndGo
        property int started: 0
        function startGoTo() { ++started }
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

    UI_MainHeader {
        id: header
        width: parent.width
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_nightManager.isNight = false
        inj_mountConnection.connected = false
        inj_pointAndGo.started = 0
    }

    function entryTexts(item, found) {
        if (item.objectName === "entryText")
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            entryTexts(item.children[i], found)
        return found
    }

    function test_entriesAreShownInFull_data() {
        return [
            { tag: "home", url: "qrc:/Page/MainMenu.qml" },
            { tag: "settings", url: "qrc:/Page/SettingsMenu.qml" },
            { tag: "utility", url: "qrc:/Page/UtilityMenu.qml" },
            { tag: "advanced", url: "qrc:/Page/AdvancedMenu.qml" },
        ]
    }

    function test_entriesAreShownInFull(data) {
        var menu = inj_stackView.push(data.url)
        waitForRendering(menu)
        var texts = entryTexts(menu, [])
        compare(texts.length, menu.entries.length)
        for (var i = 0; i < texts.length; ++i) {
            var t = texts[i]
            verify(!t.truncated, t.text)
            verify(t.contentWidth <= t.width + 0.5, t.text + ": " + t.contentWidth + " > " + t.width)
            verify(t.contentHeight <= t.height + 0.5, t.text)
        }
    }

    function test_headerArrowFollowsNightMode_data() {
        return [
            { tag: "day", night: false, color: "#dd000000" },
            { tag: "night", night: true, color: "red" },
        ]
    }

    function test_headerArrowFollowsNightMode(data) {
        inj_stackView.push("qrc:/Page/UtilityMenu.qml")
        inj_nightManager.isNight = data.night
        var back = findChild(header, "backButton")
        verify(back.visible)
        verify(Qt.colorEqual(back.contentItem.color, data.color), String(back.contentItem.color))
    }

    // The menus list every entry in their order; an entry whose page this
    // build lacks is there but disabled, and the settings menu's empty
    // button is never focused.
    function test_entriesInOrder_data() {
        return [
            { tag: "home", url: "qrc:/Page/MainMenu.qml",
              texts: ["Alignment", "Star", "Deep Sky", "Utility", "User Objects", "Settings"] },
            { tag: "settings", url: "qrc:/Page/SettingsMenu.qml",
              texts: ["User Interface", "Connect Settings", "Mirazon Wi-Fi", "Location", "Altitude Limit",
                      "Backlash", "", "Advanced"] },
        ]
    }

    function test_entriesInOrder(data) {
        var menu = inj_stackView.push(data.url)
        compare(menu.entries.map(function (e) { return e.spacer ? "" : e.text }), data.texts)
        for (var i = 0; i < menu.entries.length; ++i) {
            var e = menu.entries[i]
            if (e.url)
                compare(menu.isEnabled(e), PageFiles.exists(e.url) && e.enabled !== false, e.text)
        }
        // Home and Settings themselves are part of every build.
        verify(menu.isEnabled(menu.entries[data.tag === "home" ? 5 : 1]))
    }

    function test_settingsMenu() {
        var menu = inj_stackView.push("qrc:/Page/SettingsMenu.qml")
        var wifi = menu.entries[2]
        verify(!menu.isEnabled(wifi), "no mount with a Wi-Fi module")
        // A mount reached over its Wi-Fi module opens the entry, and only
        // while it stays connected that way.
        inj_mountConnection.hasWifi = true
        verify(menu.isEnabled(menu.entries[2]))
        inj_mountConnection.hasWifi = false
        verify(!menu.isEnabled(menu.entries[2]))
        verify(!menu.isEnabled(menu.entries[3]), "no location page in this window")
        verify(menu.isEnabled(menu.entries[0]), "the user-interface page")

        // The focus walks over the seven entries and skips the empty one.
        var seen = []
        for (var i = 0; i < 8; ++i) {
            menu.handleControllerAction(HandleControllerListener.UI_RIGHT, 0, HandleController.DOWN, 0)
            seen.push(menu.focusIndex)
        }
        compare(seen, [0, 1, 2, 3, 4, 5, 7, 0])
        menu.handleControllerAction(HandleControllerListener.UI_LEFT, 0, HandleController.DOWN, 0)
        compare(menu.focusIndex, 7)

        // OK opens the focused entry.
        menu.focusIndex = 0
        menu.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.DOWN, 0)
        compare(inj_stackView.depth, 3)
        compare(String(inj_stackView.currentItem).indexOf("UserInterfacePage"), 0)
    }

    // Point and Go needs a mount and a phone's or tablet's sensors: on the
    // desktop it is never enabled, and neither a click nor the controller's
    // OK reaches it.
    function test_utilityMenuPointAndGo_data() {
        return [
            { tag: "desktop, connected", mobile: false, connected: true, enabled: false },
            { tag: "phone, disconnected", mobile: true, connected: false, enabled: false },
            { tag: "phone, connected", mobile: true, connected: true, enabled: true },
        ]
    }

    function test_utilityMenuPointAndGo(data) {
        var menu = inj_stackView.push("qrc:/Page/UtilityMenu.qml")
        compare(menu.entries.map(function (e) { return e.text }),
                ["Information", "Tracking", "Tonight's Best", "Point and Go", "Identify", "Hibernate",
                 "PM Sharing", "Advanced", "Help"])
        verify(!menu.mobilePlatform, "this build runs on the desktop")
        menu.mobilePlatform = data.mobile
        inj_mountConnection.connected = data.connected
        var entry = menu.entries[3]
        compare(menu.isEnabled(entry), data.enabled)
        verify(menu.isEnabled(menu.entries[4]), "Identify needs no connection")

        waitForRendering(menu)
        var button = entryTexts(menu, [])[3].parent
        compare(button.opacity, data.enabled ? 1 : 0.5)
        mouseClick(button)
        compare(inj_pointAndGo.started, data.enabled ? 1 : 0)

        // The fourth entry from the controller.
        for (var i = 0; i < 4; ++i)
            menu.handleControllerAction(HandleControllerListener.UI_RIGHT, 0, HandleController.DOWN, 0)
        compare(menu.focusIndex, 3)
        menu.handleControllerAction(HandleControllerListener.UI_OK, 0, HandleController.DOWN, 0)
        compare(inj_pointAndGo.started, data.enabled ? 2 : 0)
        compare(inj_stackView.depth, 2, "Point and Go opens no page")
    }
}
