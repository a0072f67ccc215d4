import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// In every language of the list, in a window of the desktop's first-start
// size: each menu tile's text and the header's session button text stay
// within their boxes, whole (nothing cut, nothing elided), and they are
// that language's texts.
TestCase {
    id: testCase
    name: "TextFit"
    width: 428
    height: 926
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
    }

    // A connected mount of either mode: every entry is enabled and the
    // header names the mode.
    QtObject {
        id: inj_mountConnection
        property bool connected: true
        property bool hasWifi: true
        property var mount: ({ mountMode: MountMode.EQ })
    }

    QtObject {
        id: inj_iConnectable
        function startSession() {}
    }

    QtObject {
        id: inj_connectSettings
        property bool connectAtLaunch: false
    }

    QtObject {
        id: inj_catalogSettings
        property bool enableVmagFilter: false
        property bool enableAltRangeViewFilter: false
    }

    QtObject {
        id: inj_mountModePopupStub
        signal shouldShow()
        function setResult(mode) {}
    }

    // The catalogue views the star menu's pages are made over.
    component FakeCatalogList: QtObject {
        property var list: []
        property bool loadingList: false
        function setDisplayed(shown) {}
        function setSearchText(text) {}
    }
    FakeCatalogList { id: inj_astroList_ss }
    FakeCatalogList { id: inj_astroList_star }
    FakeCatalogList { id: inj_astroList_double }
    FakeCatalogList { id: inj_astroList_comet }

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

    readonly property var menus: ["MainMenu", "AlignmentMenu", "StarMenu", "UtilityMenu", "AdvancedMenu",
                                  "UserObjectsMenu", "SettingsMenu"]

    // Two texts of each language as its catalog spells them: the main
    // menu's "Settings" tile and the session button's "Connect". A language
    // whose catalog did not load, or not for these pages, would show them in
    // English, where they fit, and nothing else would tell.
    readonly property var known: ({
        en: { settings: "Settings", connect: "Connect" },
        de: { settings: "Einstellungen", connect: "Verbinden" },
        es: { settings: "Ajustes", connect: "Conectar" },
        fr: { settings: "Réglages", connect: "Connecter" },
        hr: { settings: "Postavke", connect: "Poveži" },
        hu: { settings: "Beállítások", connect: "Csatlakozás" },
        it: { settings: "Impostazioni", connect: "Connetti" },
        nl: { settings: "Instellingen", connect: "Verbinden" },
        pl: { settings: "Ustawienia", connect: "Połącz" },
        pt: { settings: "Configurações", connect: "Conectar" },
        ro: { settings: "Setări", connect: "Conectare" },
        ru: { settings: "Настройки", connect: "Подключить" },
        zh: { settings: "设置", connect: "连接" },
        ja: { settings: "設定", connect: "接続" },
    })

    // A text as the reader sees it: hyphenation points left out.
    function plain(text) {
        return text.replace(/[\u00ad\u200b]/g, "")
    }

    // Translators are installed in the application: leave it in English for
    // the test files that follow.
    function cleanupTestCase() {
        inj_languageManager.language = "en"
    }

    function cleanup() {
        inj_stackView.pop(null)
        inj_mountConnection.mount = { mountMode: MountMode.EQ }
    }

    // The visible text items under `item` that draw a text.
    function textItems(item, found) {
        if (item.visible && typeof item.truncated === "boolean" && typeof item.text === "string" && item.text !== "")
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            textItems(item.children[i], found)
        return found
    }

    // Every problem of one text item: cut short, wider or taller than its
    // box (inside its padding).
    function misfits(where, t) {
        var out = []
        var say = where + " \"" + t.text + "\" "
        var width = t.width - t.leftPadding - t.rightPadding
        var height = t.height - t.topPadding - t.bottomPadding
        if (t.truncated)
            out.push(say + "is cut short")
        if (t.contentWidth > width + 0.5)
            out.push(say + "is " + t.contentWidth.toFixed(1) + " wide in " + width.toFixed(1))
        if (t.contentHeight > height + 0.5)
            out.push(say + "is " + t.contentHeight.toFixed(1) + " high in " + height.toFixed(1))
        return out
    }

    function test_everyTextFits_data() {
        return inj_languageManager.availableLanguages.map(function (l) { return { tag: l.languageCode } })
    }

    function test_everyTextFits(data) {
        inj_languageManager.language = data.tag
        compare(inj_languageManager.language, data.tag)
        var expected = known[data.tag]
        verify(expected, "the known texts of " + data.tag)
        var problems = []
        var shown = []

        for (var m = 0; m < menus.length; ++m) {
            var menu = inj_stackView.push("qrc:/Page/" + menus[m] + ".qml")
            // The alignment menu names its third entry by the mount's mode.
            var modes = menus[m] === "AlignmentMenu" ? [MountMode.EQ, MountMode.AZ] : [MountMode.EQ]
            for (var k = 0; k < modes.length; ++k) {
                inj_mountConnection.mount = { mountMode: modes[k] }
                waitForRendering(menu)
                var tiles = textItems(menu, []).filter(function (t) { return t.objectName === "entryText" })
                compare(tiles.length, menu.entries.filter(function (e) { return !e.spacer }).length, menus[m])
                for (var i = 0; i < tiles.length; ++i) {
                    problems = problems.concat(misfits(menus[m], tiles[i]))
                    shown.push(plain(tiles[i].text))
                }
            }
            inj_stackView.pop()
        }

        var session = findChild(header, "sessionButton")
        compare(session.width, 120)
        compare(session.height, 35)
        var states = [null, { mountMode: MountMode.AZ }, { mountMode: MountMode.EQ }]
        for (var s = 0; s < states.length; ++s) {
            inj_mountConnection.mount = states[s]
            waitForRendering(header)
            var texts = textItems(session, [])
            compare(texts.length, 1, "one text on the session button")
            compare(texts[0].text, session.text)
            problems = problems.concat(misfits("session button", texts[0]))
            shown.push(plain(texts[0].text))
        }
        compare(problems, [])
        verify(shown.indexOf(expected.settings) >= 0, expected.settings + " among " + shown)
        verify(shown.indexOf(expected.connect) >= 0, expected.connect + " among " + shown)
    }
}
