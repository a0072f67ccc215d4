import QtQuick
import QtQuick.Controls.Material

// Night mode (`inj_nightManager`): red on black, so that the screen does not
// spoil the observer's dark adaptation. The setting is stored under
// "night_mode"; Auto is evaluated only when the setting or the window
// changes, not on a clock.
Item {
    id: root

    enum Setting { Off = 0, On = 1, Auto = 2 }

    property var appWindow: null
    property var footer: null
    property int setting: inj_kvStore.loadInt("night_mode", NightManager.Auto)
    readonly property bool isNight: priv.night

    signal isNightChange()

    QtObject {
        id: priv
        property bool night: false
        property bool applied: false
        property bool completed: false
    }

    // Auto counts the hours 18 to 23 and 0 to 6 as night.
    function isNightAt(setting, hour) {
        if (setting === NightManager.On)
            return true
        if (setting === NightManager.Off)
            return false
        return hour >= 18 || hour <= 6
    }

    function applyTo(item) {
        if (!item)
            return
        if (priv.night) {
            item.Material.theme = Material.Dark
            item.Material.accent = "red"
            item.Material.background = "black"
            item.Material.foreground = Material.color(Material.Red)
            item.Material.primary = Qt.darker(Qt.darker(Material.color(Material.Brown)))
        } else {
            item.Material.theme = Material.Light
            item.Material.accent = "#607D8B"
            item.Material.background = "#fafafa"
            item.Material.foreground = "#dd000000"
            item.Material.primary = "#00c566"
        }
    }

    // Applies the current palette to one item or to each of an array of
    // items; null items are skipped. Popups and controls made later call it
    // themselves.
    function setUI_toItem(elements) {
        if (Array.isArray(elements))
            elements.forEach(applyTo)
        else
            applyTo(elements)
    }

    function reevaluate() {
        var night = isNightAt(setting, new Date().getHours())
        if (night === priv.night && priv.applied)
            return
        priv.night = night
        applyTo(appWindow)
        applyTo(footer)
        priv.applied = !!appWindow && !!footer
        isNightChange()
    }

    // Only changes after creation are stored: the initial value is the
    // stored one.
    onSettingChanged: {
        if (!priv.completed)
            return
        inj_kvStore.saveInt("night_mode", setting)
        reevaluate()
    }
    onAppWindowChanged: {
        if (priv.completed)
            reevaluate()
    }
    Component.onCompleted: {
        priv.completed = true
        reevaluate()
    }
}
