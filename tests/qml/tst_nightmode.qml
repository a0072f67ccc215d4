import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import "qrc:/CommonUI"

// Night mode: when it is night, what is stored, and the palette it applies.
TestCase {
    id: testCase
    name: "NightMode"

    Component {
        id: managerComponent
        NightManager {}
    }

    Component {
        id: itemComponent
        Item {}
    }

    SignalSpy { id: nightSpy; signalName: "isNightChange" }

    function test_isNightAt_data() {
        return [
            { tag: "auto 06:59", setting: NightManager.Auto, hour: 6, night: true },
            { tag: "auto 07:00", setting: NightManager.Auto, hour: 7, night: false },
            { tag: "auto 17:59", setting: NightManager.Auto, hour: 17, night: false },
            { tag: "auto 18:00", setting: NightManager.Auto, hour: 18, night: true },
            { tag: "auto 23:00", setting: NightManager.Auto, hour: 23, night: true },
            { tag: "auto 00:00", setting: NightManager.Auto, hour: 0, night: true },
            { tag: "on at noon", setting: NightManager.On, hour: 12, night: true },
            { tag: "off at midnight", setting: NightManager.Off, hour: 0, night: false },
        ]
    }

    function test_isNightAt(data) {
        var manager = createTemporaryObject(managerComponent, testCase)
        compare(manager.isNightAt(data.setting, data.hour), data.night)
    }

    function test_settingIsStoredOnChangeOnly() {
        var window = createTemporaryObject(itemComponent, testCase)
        var footer = createTemporaryObject(itemComponent, testCase)
        var manager = createTemporaryObject(managerComponent, testCase, { appWindow: window, footer: footer })
        compare(manager.setting, NightManager.Auto, "no stored value: automatic")
        compare(inj_kvStore.loadInt("night_mode", -1), -1, "creation stores nothing")

        nightSpy.target = manager
        manager.setting = NightManager.On
        compare(inj_kvStore.loadInt("night_mode", -1), 1)
        verify(manager.isNight)
        compare(window.Material.theme, Material.Dark)
        verify(Qt.colorEqual(footer.Material.background, "black"))

        manager.setting = NightManager.Off
        compare(inj_kvStore.loadInt("night_mode", -1), 0)
        verify(!manager.isNight)
        compare(window.Material.theme, Material.Light)
        verify(Qt.colorEqual(footer.Material.primary, "#00c566"))

        // Evaluating the same state again changes nothing once applied.
        nightSpy.clear()
        manager.reevaluate()
        compare(nightSpy.count, 0)

        // The next start reads the stored choice.
        var next = createTemporaryObject(managerComponent, testCase)
        compare(next.setting, NightManager.Off)
    }

    function test_setUI_toItemSkipsNullItems() {
        var manager = createTemporaryObject(managerComponent, testCase, { setting: NightManager.On })
        verify(manager.isNight)
        var a = createTemporaryObject(itemComponent, testCase)
        var b = createTemporaryObject(itemComponent, testCase)
        manager.setUI_toItem([a, null, b])
        verify(Qt.colorEqual(a.Material.accent, "red"))
        verify(Qt.colorEqual(b.Material.accent, "red"))
        manager.setUI_toItem(null)
    }
}
