import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// Where the lines of a menu tile break, in every language and after a
// switch of language at run time: between words, after a hyphen or a
// slash, or inside a long word at a marked point, where the line ends with
// a hyphen; a word that fits whole at a smaller size is shrunk, not broken.
TestCase {
    id: testCase
    name: "TileLines"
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
        property bool connected: true
        property bool hasWifi: true
        property var mount: ({ mountMode: MountMode.EQ })
    }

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

    Component {
        id: fitComponent
        UI_FitText {
            font.pixelSize: 14
            font.capitalization: Font.AllUppercase
        }
    }

    FontMetrics { id: metrics }

    readonly property var menus: ["MainMenu", "AlignmentMenu", "StarMenu", "UtilityMenu", "AdvancedMenu",
                                  "UserObjectsMenu", "SettingsMenu"]

    function cleanupTestCase() {
        inj_languageManager.language = "en"
    }

    function cleanup() {
        inj_stackView.pop(null)
    }

    // The natural width of each line of `t` as laid out now.
    function lineWidths(t) {
        var widths = []
        var take = function (line) { widths[line.number] = line.implicitWidth }
        t.lineLaidOut.connect(take)
        t.forceLayout()
        t.lineLaidOut.disconnect(take)
        return widths.slice(0, t.lineCount)
    }

    // The width of `s` as `t` draws it at the size it chose.
    function drawnWidth(t, s) {
        metrics.font = t.font
        metrics.font.pixelSize = t.fontInfo.pixelSize
        return metrics.advanceWidth(t.font.capitalization === Font.AllUppercase ? s.toUpperCase() : s)
    }

    // Every line `t` may show: the text from one break point to a later
    // one (after a space, a hyphen or a slash, or at a soft hyphen, shown
    // then as a hyphen), without spaces at either end.
    function allowedLines(t) {
        var s = t.text
        var breaks = [0]
        for (var i = 0; i < s.length; ++i) {
            if (/[\s\-\/\u00AD]/.test(s[i]))
                breaks.push(i + 1)
        }
        breaks.push(s.length)
        var out = []
        for (var a = 0; a < breaks.length; ++a) {
            for (var b = a + 1; b < breaks.length; ++b) {
                var piece = s.substring(breaks[a], breaks[b])
                if (piece.endsWith("\u00AD"))
                    piece += "-"
                out.push(piece.replace(/\u00AD/g, "").trim())
            }
        }
        return out
    }

    // What is wrong with the lines of `t` (nothing when each is allowed).
    function badLines(where, t) {
        var out = []
        var widths = lineWidths(t)
        var allowed = allowedLines(t).map(function (l) { return drawnWidth(t, l) })
        for (var i = 0; i < widths.length; ++i) {
            var ok = allowed.some(function (w) { return Math.abs(w - widths[i]) < 1.5 })
            if (!ok)
                out.push(where + " \"" + t.text + "\": line " + i + " (" + widths[i].toFixed(1) + " wide at "
                         + t.fontInfo.pixelSize + " px) breaks inside a word")
        }
        return out
    }

    function test_brokenOnlyAtAMarkedPointAndOnlyWhenShrinkingCannotKeepTheWord_data() {
        return [
            { tag: "too long even at the smallest size: broken at the mark", text: "Benutzer\u00ADoberfläche",
              width: 100, lines: ["Benutzer-", "oberfläche"] },
            { tag: "fits whole when smaller: shrunk, not broken", text: "Aus\u00ADrichtung", width: 95,
              lines: ["Ausrichtung"], shrunk: true },
            { tag: "words first, then the mark", text: "Polare Benutzer\u00ADoberfläche", width: 100,
              lines: ["Polare", "Benutzer-", "oberfläche"] },
            { tag: "a hyphen is a break point of its own", text: "1-Stern-Ausrichtung", width: 100,
              lines: ["1-Stern-", "Ausrichtung"] },
        ]
    }

    function test_brokenOnlyAtAMarkedPointAndOnlyWhenShrinkingCannotKeepTheWord(data) {
        var t = createTemporaryObject(fitComponent, testCase, { fitText: data.text, width: data.width, height: 80 })
        waitForRendering(t)
        compare(t.lineCount, data.lines.length, t.text)
        var widths = lineWidths(t)
        for (var i = 0; i < data.lines.length; ++i)
            fuzzyCompare(widths[i], drawnWidth(t, data.lines[i]), 1, data.lines[i])
        if (data.shrunk !== undefined)
            compare(t.fontInfo.pixelSize < 14, data.shrunk, "the size chosen")
        verify(t.contentWidth <= t.width + 0.5)
    }

    function test_tilesBreakAtWordsOrMarks_data() {
        // Each language, switched to at run time from the one before.
        return inj_languageManager.availableLanguages.map(function (l) { return { tag: l.languageCode } })
    }

    function test_tilesBreakAtWordsOrMarks(data) {
        inj_languageManager.language = data.tag
        compare(inj_languageManager.language, data.tag)
        var problems = []
        for (var m = 0; m < menus.length; ++m) {
            var menu = inj_stackView.push("qrc:/Page/" + menus[m] + ".qml")
            waitForRendering(menu)
            var tiles = findTiles(menu, [])
            verify(tiles.length > 0, menus[m])
            for (var i = 0; i < tiles.length; ++i)
                problems = problems.concat(badLines(menus[m], tiles[i]))
            inj_stackView.pop()
        }
        compare(problems, [])
    }

    // A menu open while the language changes takes the new language's
    // lines: the settings menu from English to German and back.
    function test_anOpenMenuTakesTheNewLinesAtASwitch() {
        inj_languageManager.language = "en"
        var menu = inj_stackView.push("qrc:/Page/SettingsMenu.qml")
        waitForRendering(menu)
        var tile = findTiles(menu, []).filter(function (t) { return t.wholeWords === "User Interface" })[0]
        verify(!!tile)
        inj_languageManager.language = "de"
        waitForRendering(menu)
        compare(tile.wholeWords, "Benutzeroberfläche")
        var widths = lineWidths(tile)
        compare(widths.length, 2)
        fuzzyCompare(widths[0], drawnWidth(tile, "Benutzer-"), 1)
        fuzzyCompare(widths[1], drawnWidth(tile, "oberfläche"), 1)
        inj_languageManager.language = "en"
        waitForRendering(menu)
        compare(tile.text, "User Interface")
        compare(badLines("SettingsMenu", tile), [])
    }

    function findTiles(item, found) {
        if (item.objectName === "entryText" && item.visible && item.text !== "")
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            findTiles(item.children[i], found)
        return found
    }
}
