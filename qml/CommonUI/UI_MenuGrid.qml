import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon

// A menu page: a 3 x 3 grid of entries { text, url or page, enabled },
// each pushing its page. The game controller moves a focus over the entries
// (left/up back, right/down on, wrapping; the focused entry shows pressed)
// and OK clicks it. While `overlayPage` (a page pushed over the menu, with a
// handleControllerAction of its own) is visible, the menu hands it the
// controller's events instead.
Page {
    id: root

    property var entries: []
    property int focusIndex: -1
    property var overlayPage: null

    function activate(entry) {
        if (entry.enabled === false)
            return
        if (entry.page)
            inj_stackView.push(entry.page)
        else if (entry.url)
            inj_stackView.push(entry.url)
    }

    function handleControllerAction(event, key, keyAction, value) {
        if (keyAction !== HandleController.DOWN || entries.length === 0)
            return
        var n = entries.length
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
            focusIndex = focusIndex <= 0 ? n - 1 : focusIndex - 1
            return
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            focusIndex = focusIndex < 0 || focusIndex >= n - 1 ? 0 : focusIndex + 1
            return
        case HandleControllerListener.UI_OK:
            if (focusIndex >= 0 && focusIndex < n)
                activate(entries[focusIndex])
            return
        }
    }

    background: null

    Connections {
        target: typeof inj_handleControllerListener !== "undefined" ? inj_handleControllerListener : null
        enabled: (root.visible || (!!root.overlayPage && root.overlayPage.visible))
                 && !inj_mainUIUtil.headerPopupOpened
        ignoreUnknownSignals: true

        function onEventChanged(event, key, keyAction, value) {
            if (root.overlayPage && root.overlayPage.visible)
                root.overlayPage.handleControllerAction(event, key, keyAction, value)
            else
                root.handleControllerAction(event, key, keyAction, value)
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 10
        columns: 3
        columnSpacing: 10
        rowSpacing: 10

        Repeater {
            model: root.entries

            Button {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1
                text: modelData.text
                enabled: modelData.enabled !== false
                opacity: enabled ? 1 : 0.5
                down: pressed || index === root.focusIndex
                onClicked: root.activate(modelData)

                // A long entry wraps onto a second line rather than being cut
                // short.
                contentItem: Text {
                    objectName: "entryText"
                    text: parent.text
                    font: parent.font
                    color: parent.enabled ? parent.Material.foreground : parent.Material.hintTextColor
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        // Empty cells keep the grid at 3 x 3.
        Repeater {
            model: Math.max(0, 9 - root.entries.length)
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1
            }
        }
    }
}
