import QtQuick
import QtQuick.Controls
import QtTest
import Telk.AstroBase
import Telk.Mirazon
import "qrc:/CommonUI"

// Choosing a language on the user-interface page re-translates the pages
// that are open, and every language of the list comes with its catalogs.
TestCase {
    id: testCase
    name: "Languages"
    width: 428
    height: 900
    visible: true
    when: windowShown

    QtObject {
        id: inj_nightManager
        property bool isNight: false
        property int setting: 2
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

    // Translators are installed in the application: leave it in English for
    // the test files that follow.
    function cleanup() {
        inj_stackView.pop(null)
        inj_languageManager.language = "en"
    }

    function shownTexts(item) {
        var out = []
        var walk = function (it) {
            if (it.visible && typeof it.text === "string" && it.text !== "")
                out.push(it.text)
            for (var i = 0; i < it.children.length; ++i)
                walk(it.children[i])
        }
        walk(item)
        return out
    }

    function languageIndex(code) {
        var list = inj_languageManager.availableLanguages
        for (var i = 0; i < list.length; ++i) {
            if (list[i].languageCode === code)
                return i
        }
        return -1
    }

    // Picks a language the way the user does: the combo box's choice.
    function choose(page, code) {
        var combo = findChild(page, "language")
        var index = languageIndex(code)
        verify(index >= 0, code + " is in the list")
        combo.currentIndex = index
        combo.activated(index)
        compare(inj_languageManager.language, code)
    }

    function test_switchRetranslatesTheOpenPage_data() {
        return [
            { tag: "de", labels: ["Sprache", "Nachtmodus", "Abstand der Fußleiste", "Vibration"],
              nightModes: ["Aus", "Ein", "Automatisch"] },
            { tag: "es", labels: ["Idioma", "Modo nocturno", "Margen del pie", "Vibración"],
              nightModes: ["Desactivado", "Activado", "Automático"] },
            { tag: "fr", labels: ["Langue", "Mode nuit", "Marge du pied de page", "Vibration"],
              nightModes: ["Désactivé", "Activé", "Automatique"] },
            { tag: "it", labels: ["Lingua", "Modalità notturna", "Margine del piè di pagina", "Vibrazione"],
              nightModes: ["Disattivato", "Attivo", "Automatico"] }
        ]
    }

    function test_switchRetranslatesTheOpenPage(data) {
        var english = ["Language", "Night Mode", "Footer Padding", "Vibration"]
        var page = inj_stackView.push("qrc:/Page/UserInterfacePage.qml")
        var before = shownTexts(page)
        for (var i = 0; i < english.length; ++i)
            verify(before.indexOf(english[i]) >= 0, english[i] + " shown in English")

        var night = findChild(page, "nightMode")
        var nightIndex = night.currentIndex
        verify(nightIndex >= 0)
        compare(night.displayText, ["Off", "On", "Auto"][nightIndex])

        choose(page, data.tag)
        var after = shownTexts(page)
        for (i = 0; i < data.labels.length; ++i)
            verify(after.indexOf(data.labels[i]) >= 0, data.labels[i] + " shown after the switch; shown: " + after)
        verify(after.indexOf("Language") < 0, "no English label left")
        // The open page's choice box follows too, keeping its choice.
        compare(night.currentIndex, nightIndex)
        compare(night.displayText, data.nightModes[nightIndex])
        for (i = 0; i < data.nightModes.length; ++i)
            compare(night.textAt(i), data.nightModes[i])

        // A page opened afterwards builds its choice texts in the new language.
        inj_stackView.pop()
        page = inj_stackView.push("qrc:/Page/UserInterfacePage.qml")
        night = findChild(page, "nightMode")
        compare(night.count, data.nightModes.length)
        for (i = 0; i < data.nightModes.length; ++i)
            compare(night.textAt(i), data.nightModes[i])

        choose(page, "en")
        verify(shownTexts(page).indexOf("Language") >= 0, "back in English")
    }

    // A language without compiled catalogs would fall back to English.
    function test_everyListedLanguageHasCatalogs() {
        var list = inj_languageManager.availableLanguages
        compare(list.length, 14)
        for (var i = 1; i < list.length; ++i) {
            inj_languageManager.language = list[i].languageCode
            compare(inj_languageManager.language, list[i].languageCode, list[i].nativeName)
        }
    }
}
