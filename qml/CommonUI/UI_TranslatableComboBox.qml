import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A combo box over `tr_model`, an array of items with a `value` member. The
// shown texts are the items mapped through `tr_modelToString` (where the
// page translates them); they are made again, keeping the choice, when the
// model or the language changes. `activated(index)` marks a choice by the
// user.
UI_ComboBox {
    id: root

    property var tr_model: []
    property var tr_modelToString: function (item) { return String(item) }
    readonly property var tr_currentValue: currentIndex >= 0 && currentIndex < tr_model.length
                                           ? tr_model[currentIndex].value : undefined

    property bool built: false

    function buildTexts() {
        if (built)
            return
        built = true
        model = tr_model.map(function (item) { return root.tr_modelToString(item) })
    }

    // A new model resets the choice: the chosen item stays chosen.
    function rebuildTexts() {
        if (!built)
            return
        var chosen = currentIndex
        model = tr_model.map(function (item) { return root.tr_modelToString(item) })
        currentIndex = chosen < count ? chosen : -1
    }

    // Selects the first item whose value equals `value`, or no item.
    function tr_setFromValue(value) {
        buildTexts()
        for (var i = 0; i < tr_model.length; ++i) {
            if (tr_model[i].value === value) {
                currentIndex = i
                return
            }
        }
        currentIndex = -1
    }

    Material.foreground: inj_nightManager.isNight ? "red" : "#dd000000"
    Component.onCompleted: buildTexts()
    // A page's model with texts of its own (qsTr) is made again when the
    // language changes; a mapping that translates is asked again below.
    onTr_modelChanged: rebuildTexts()

    Connections {
        target: typeof inj_languageManager !== "undefined" ? inj_languageManager : null
        ignoreUnknownSignals: true
        function onLanguageChanged_q() { root.rebuildTexts() }
        function onDoubleLengthChanged() { root.rebuildTexts() }
    }
}
