import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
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
        id: inj_mainUIUtil
        property bool headerPopupOpened: false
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
}
