import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// Polar clock utility: the polar-scope view and the brightness of the
// mount's polar-scope illuminator. Uses the whole window.
Page {
    id: root

    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property var mount: mountConnection && mountConnection.connected ? mountConnection.mount : null
    readonly property bool ledAvailable: !!mount && mount.hasPolarScopeLED()

    // Game-controller focus over [drawing, slider]; -1 for none.
    property var focusElements: [drawing, slider]
    property int focusIndex: -1

    // A change by the user: to the mount's illuminator and the setting.
    function applyBrightness() {
        var brightness = slider.value / 10
        if (mount)
            mount.setPolarLEDBrightness(brightness)
        inj_appCore.pScopeLight = brightness
    }

    function stepTab(step) {
        var bar = drawing.tabBar
        bar.currentIndex = (bar.currentIndex + step + bar.count) % bar.count
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN)
            return
        var n = focusElements.length
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_RIGHT:
            if (focusIndex === 0) {
                stepTab(event === HandleControllerListener.UI_LEFT ? -1 : 1)
                return
            }
            focusIndex = event === HandleControllerListener.UI_LEFT ? (focusIndex <= 0 ? n - 1 : focusIndex - 1)
                                                                    : (focusIndex >= n - 1 ? 0 : focusIndex + 1)
            return
        case HandleControllerListener.UI_UP:
            focusIndex = focusIndex <= 0 ? n - 1 : focusIndex - 1
            return
        case HandleControllerListener.UI_DOWN:
            focusIndex = focusIndex >= n - 1 ? 0 : focusIndex + 1
            return
        case HandleControllerListener.UI_TAB:
            stepTab(1)
            return
        case HandleControllerListener.UI_ADD:
        case HandleControllerListener.UI_MINUS:
            if (!slider.enabled)
                return
            var step = event === HandleControllerListener.UI_ADD ? 1 : -1
            slider.value = Math.min(10, Math.max(0, Math.round(slider.value) + step))
            applyBrightness()
            return
        case HandleControllerListener.UI_CANCEL:
            inj_stackView.pop()
            return
        }
    }

    StackView.onActivating: {
        inj_mainUIUtil.showHeader.push(false)
        inj_mainUIUtil.showFooter.push(false)
    }
    StackView.onDeactivating: {
        inj_mainUIUtil.showHeader.pop()
        inj_mainUIUtil.showFooter.pop()
    }

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: root.visible && !inj_mainUIUtil.headerPopupOpened
        ignoreUnknownSignals: true
        function onEventChanged(event, key, keyAction, value) {
            root.handleControllerAction(event, key, keyAction, value)
        }
    }

    header: UI_PageHeader {
        title: qsTr("Polar Clock Utility")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PolarScopeDrawing {
            id: drawing
            objectName: "drawing"
            Layout.fillWidth: true
            Layout.fillHeight: true
            activated: root.visible
        }

        UI_Slider {
            id: slider
            objectName: "illuminator"
            titleText: qsTr("Polar Scope Illuminator")
            valueText: value === 0 ? qsTr("Off") : Math.round(value).toString()
            valueMin: 0
            valueMax: 10
            stepSize: 1
            enabled: root.ledAvailable
            rowBottomDivider: false
            onHasChanged: root.applyBrightness()
            Component.onCompleted: value = Math.round(inj_appCore.pScopeLight * 10)
        }
    }

    UI_FocusFrame {
        x: drawing.x
        y: drawing.y
        width: drawing.width
        height: drawing.height
        shown: root.focusIndex === 0
    }

    UI_FocusFrame {
        x: slider.x
        y: slider.y
        width: slider.width
        height: slider.height
        shown: root.focusIndex === 1
    }
}
