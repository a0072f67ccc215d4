import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// In every language of the list, in a window of the desktop's first-start
// size: each menu tile's text, the header's session button text, every tab
// and every combo box (its shown text for each choice and the items of its
// drop-down list) stay within their boxes, whole (nothing cut, nothing
// elided), and they are that language's texts.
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
        property int setting: 2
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

    // The connection settings of a desktop build, which has both Bluetooth
    // LE and serial ports: the connection page shows all four tabs.
    QtObject {
        id: inj_connectSettings
        property bool connectAtLaunch: false
        property bool bleSupported: true
        property bool serialPortSupported: true
        property bool serialPortNeedsPortName: true
        property int type: ConnectionType.Emulator
        property int dualModeChoice: DualModeChoice.PromptMode
        property bool searchIP: true
        property string fixedIP: ""
        property var foundSerialPorts: []
        property string serialPortName: ""
        property int maxUpgradeBaud: 115200
        property int maxRetryCount: 3
        property int readTimeoutMs_BLE: 1000
        property int readTimeoutMs_other: 500
        signal valueChanged()
        function detectSerialPorts() {}
    }

    QtObject {
        id: inj_catalogSettings
        property bool enableVmagFilter: false
        property bool enableAltRangeViewFilter: false
        property bool enableObserveSun: false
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
    FakeCatalogList { id: inj_astroList_dso }
    FakeCatalogList { id: inj_astroList_dso_bt }
    FakeCatalogList { id: inj_astroList_ss_bt }
    FakeCatalogList { id: inj_astroList_double_bt }

    // A connected mount as the pages with combo boxes read it.
    QtObject {
        id: advancedMount
        property int mountMode: MountMode.EQ
        property int flippingMode: FlippingMode.Auto
        property real speedFineAdjustmentPrecision: 0.00000123
        function hasDualEncoders() { return true }
        function lastEnableDualEncoders() { return false }
    }

    QtObject {
        id: inj_searchDSO
        property int dsoType: DeepSkyCatalog.IdM
        property int numberID: -1
        property var show: ({ a: "", b: "", c: "", d: "" })
        property bool searchSuccess: false
        property bool slewToOk: false
        function refresh() {}
    }

    QtObject {
        id: inj_cameraControl
        property var list: []
        property string count: "0.0"
        property bool isBulb: false
        property bool isRunning: false
        signal taskDone()
        signal invalidValue(string message)
    }

    // The hemisphere tabs and the sign tabs of the location page, as the
    // pages lay them out.
    Component {
        id: tabParts
        Column {
            width: testCase.width
            PolarScopeDrawing { width: parent.width }
            Loader { source: "qrc:/Location_SignInput.qml"; onLoaded: item.isLatitude = true }
            Loader { source: "qrc:/Location_SignInput.qml"; onLoaded: item.isLatitude = false }
        }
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
    // box (inside its padding), or broken inside a word.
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
        // A fitted text breaks a word where it likes only when the word is
        // wider than the box even at its smallest size.
        if (t.wordsFit === false && t.piecesFit === false)
            out.push(say + "breaks inside a word")
        return out
    }

    // The pages with tab bars or combo boxes, each with the state it is
    // opened in.
    readonly property var formPages: [
        { url: "qrc:/Page/ConnectSettingsPage.qml" },
        { url: "qrc:/Page/UserInterfacePage.qml" },
        { url: "qrc:/Page/AdvancedPage.qml" },
        { url: "qrc:/Page/TonightBestPage.qml" },
        { url: "qrc:/Page/CameraControlPage.qml" },
        { url: "qrc:/Page/IdentifyPage.qml" },
        { url: "qrc:/Page/DeepSkyMenu.qml" },
    ]

    // The tabs and the combo boxes under `item`.
    function tabsAndCombos(item, found) {
        if (item.visible && item instanceof TabButton)
            found.tabs.push(item)
        else if (item.visible && item instanceof ComboBox)
            found.combos.push(item)
        for (var i = 0; i < item.children.length; ++i)
            tabsAndCombos(item.children[i], found)
        return found
    }

    // What one tab or one combo box shows: each tab's name; each choice of a
    // combo box as its shown text, and every item of its drop-down list.
    function formMisfits(where, found, shown) {
        var problems = []
        for (var t = 0; t < found.tabs.length; ++t) {
            var names = textItems(found.tabs[t], [])
            compare(names.length, 1, where + ": one text on the tab " + found.tabs[t].text)
            problems = problems.concat(misfits(where + " tab", names[0]))
            shown.push(plain(names[0].text))
        }
        for (var c = 0; c < found.combos.length; ++c) {
            var combo = found.combos[c]
            if (combo.editable)
                continue
            var chosen = combo.currentIndex
            for (var k = 0; k < combo.count; ++k) {
                combo.currentIndex = k
                // The style's own shown text is a read-only text field.
                problems = problems.concat(misfits(where + " combo box", combo.contentItem))
                shown.push(plain(combo.displayText))
            }
            combo.currentIndex = chosen
            // Opened and closed at once: what matters is the items' text.
            combo.popup.enter = null
            combo.popup.exit = null
            combo.popup.open()
            tryVerify(function () { return combo.popup.opened }, 2000, where + ": the list opens")
            var list = combo.popup.contentItem
            compare(list.count, combo.count, where + ": every item in the list")
            for (var i = 0; i < list.count; ++i) {
                var texts = textItems(list.itemAtIndex(i), [])
                compare(texts.length, 1, where + ": one text per item")
                problems = problems.concat(misfits(where + " list item", texts[0]))
            }
            combo.popup.close()
            tryVerify(function () { return !combo.popup.visible }, 2000, where + ": the list closes")
        }
        return problems
    }

    // Two of each language's texts on these forms: the connection's
    // "Network" tab and the night mode's "Auto" choice.
    readonly property var knownForm: ({
        en: ["Network", "Auto"], de: ["Netzwerk", "Automatisch"], ru: ["Сеть", "Авто"], ja: ["ネットワーク", "自動"],
    })

    property var formPage: null

    function test_tabsAndComboBoxesFit_data() {
        return inj_languageManager.availableLanguages.map(function (l) { return { tag: l.languageCode } })
    }

    function test_tabsAndComboBoxesFit(data) {
        inj_languageManager.language = data.tag
        compare(inj_languageManager.language, data.tag)
        var problems = []
        var shown = []
        var counts = { tabs: 0, combos: 0 }
        inj_mountConnection.mount = advancedMount
        for (var p = 0; p < formPages.length; ++p) {
            formPage = inj_stackView.push(formPages[p].url)
            verify(formPage, formPages[p].url)
            waitForRendering(formPage)
            var found = tabsAndCombos(formPage, { tabs: [], combos: [] })
            counts.tabs += found.tabs.length
            counts.combos += found.combos.length
            problems = problems.concat(formMisfits(formPages[p].url, found, shown))
            inj_stackView.pop()
            // Gone before the mount it reads is put back.
            tryCompare(testCase, "formPage", null)
        }
        var parts = createTemporaryObject(tabParts, testCase)
        waitForRendering(parts)
        var partTabs = tabsAndCombos(parts, { tabs: [], combos: [] })
        compare(partTabs.tabs.length, 6, "two hemisphere and four sign tabs")
        problems = problems.concat(formMisfits("polar scope and location", partTabs, shown))
        // The connection's four tabs, the identify page's two, the best
        // objects' three, the camera's two; the dual-mode, language, night
        // mode, two guide rates, flip and deep-sky catalogue boxes.
        verify(counts.tabs >= 11, counts.tabs + " tabs")
        verify(counts.combos >= 7, counts.combos + " combo boxes")
        compare(problems, [])
        var expected = knownForm[data.tag] || []
        for (var e = 0; e < expected.length; ++e)
            verify(shown.indexOf(expected[e]) >= 0, expected[e] + " among " + shown)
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
