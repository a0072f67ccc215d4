import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// The user's interface settings: language, night mode, the room under the
// slew pad, vibration and keeping the screen on. Each change is kept at once.
Page {
    id: root

    readonly property bool touchDevice: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property var nightModes: [
        { value: NightManager.Off, text: qsTr("Off") },
        { value: NightManager.On, text: qsTr("On") },
        { value: NightManager.Auto, text: qsTr("Auto") }
    ]

    // Loads the controls from the settings.
    function readData2UI() {
        var languages = inj_languageManager.availableLanguages
        language.currentIndex = -1
        for (var i = 0; i < languages.length; ++i) {
            if (languages[i].languageCode === inj_languageManager.language)
                language.currentIndex = i
        }
        nightMode.tr_setFromValue(inj_nightManager.setting)
        paddingRow.value = inj_uiSetting.padding_PxToEx(inj_uiSetting.footerPadding)
        vibration.checked = inj_uiSetting.feedbackUtil
        keepScreenOn.checked = inj_uiSetting.keepScreenOn
    }

    function chooseLanguage(index) {
        var languages = inj_languageManager.availableLanguages
        if (index >= 0 && index < languages.length)
            inj_languageManager.language = languages[index].languageCode
    }

    function chooseNightMode(index) {
        if (index >= 0 && index < nightModes.length)
            inj_nightManager.setting = nightModes[index].value
    }

    function stepList(list, step, choose) {
        var n = list.count
        if (n === 0)
            return
        list.currentIndex = list.currentIndex < 0 ? (step > 0 ? 0 : n - 1) : (list.currentIndex + step + n) % n
        choose(list.currentIndex)
    }

    function stepPadding(step) {
        paddingRow.value = Math.max(0, Math.min(20, Math.round(paddingRow.value) + step))
        inj_uiSetting.footerPadding = paddingRow.value
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        var focused = focusCycle.current
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
            focusCycle.move(-1)
            return
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            focusCycle.move(1)
            return
        case HandleControllerListener.UI_ADD:
        case HandleControllerListener.UI_MINUS:
            var step = event === HandleControllerListener.UI_ADD ? 1 : -1
            if (focused === language)
                stepList(language, step, chooseLanguage)
            else if (focused === nightMode)
                stepList(nightMode, step, chooseNightMode)
            else if (focused === paddingRow)
                stepPadding(step)
            return
        case HandleControllerListener.UI_OK:
            if (focused === vibration || focused === keepScreenOn)
                focused.clicked()
            return
        case HandleControllerListener.UI_CANCEL:
            inj_stackView.pop()
            return
        }
    }

    StackView.onActivating: readData2UI()
    StackView.onDeactivating: focusCycle.clear()

    UI_FocusCycle {
        id: focusCycle
        elements: [language, nightMode, paddingRow, vibration, keepScreenOn]
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !inj_mainUIUtil.headerPopupOpened
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            UI_Row {
                paramText: qsTr("Language")
                UI_ComboBox {
                    id: language
                    objectName: "language"
                    property bool hasBorderColor: false
                    Layout.preferredWidth: 180
                    Layout.rightMargin: 10
                    model: inj_languageManager.availableLanguages
                    textRole: "nativeName"
                    Material.foreground: inj_nightManager.isNight ? "red" : "#dd000000"
                    onActivated: function (index) { root.chooseLanguage(index) }
                    UI_FocusFrame { anchors.fill: parent; shown: language.hasBorderColor }
                }
            }

            UI_Row {
                paramText: qsTr("Night Mode")
                UI_TranslatableComboBox {
                    id: nightMode
                    objectName: "nightMode"
                    property bool hasBorderColor: false
                    Layout.preferredWidth: 180
                    Layout.rightMargin: 10
                    tr_model: root.nightModes
                    tr_modelToString: function (item) { return item.text }
                    onActivated: function (index) { root.chooseNightMode(index) }
                    UI_FocusFrame { anchors.fill: parent; shown: nightMode.hasBorderColor }
                }
            }

            UI_Slider {
                id: paddingRow
                objectName: "padding"
                property bool hasBorderColor: false
                titleText: qsTr("Footer Padding")
                valueText: inj_uiSetting.footerPadding + " px"
                valueMin: 0
                valueMax: 20
                stepSize: 1
                // Only the user's moves are written, not the page loading.
                onValueChanged: {
                    if (pressed)
                        inj_uiSetting.footerPadding = Math.round(value)
                }
                onHasChanged: inj_uiSetting.footerPadding = Math.round(value)
                UI_FocusFrame { anchors.fill: parent; shown: paddingRow.hasBorderColor }
            }

            UI_Row {
                paramText: qsTr("Vibration")
                UI_Switch {
                    id: vibration
                    objectName: "vibration"
                    Layout.rightMargin: 10
                    onClicked: inj_uiSetting.feedbackUtil = checked
                }
            }

            UI_Row {
                visible: root.touchDevice
                paramText: qsTr("Keep screen on")
                UI_Switch {
                    id: keepScreenOn
                    objectName: "keepScreenOn"
                    Layout.rightMargin: 10
                    visible: root.touchDevice
                    onClicked: inj_uiSetting.keepScreenOn = checked
                }
            }
        }
    }
}
