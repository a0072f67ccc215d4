import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../Script/NightInk.js" as NightInk

// A menu page: a 3 x 3 grid of entries, each { text, and url (a page to
// push), page (a page object to push) or action (a function), enabled }, or
// { spacer: true } for an empty button that does nothing. An entry whose
// page is not part of the build, or whose page object is absent, is shown
// disabled. The game controller moves a focus over the entries (left/up
// back, right/down on, wrapping, spacers left out; the focused entry shows
// pressed) and OK clicks it when it is enabled. While `overlayPage` (a page
// pushed over the menu, with a handleControllerAction of its own) is
// visible, the menu hands it the controller's events instead.
Page {
    id: root

    property var entries: []
    // Index into `entries` of the focused entry, -1 for none.
    property int focusIndex: -1
    property var overlayPage: null

    // The indices of the entries the focus visits, in grid order.
    readonly property var focusOrder: {
        var order = []
        for (var i = 0; i < entries.length; ++i) {
            if (!entries[i].spacer)
                order.push(i)
        }
        return order
    }

    function isAvailable(entry) {
        if (entry.spacer)
            return false
        if (entry.url)
            return PageFiles.exists(entry.url)
        if (entry.action)
            return true
        return !!entry.page
    }

    function isEnabled(entry) {
        return entry.enabled !== false && isAvailable(entry)
    }

    function activate(entry) {
        if (!isEnabled(entry))
            return
        if (entry.action)
            entry.action()
        else if (entry.page)
            inj_stackView.push(entry.page)
        else
            inj_stackView.push(entry.url)
    }

    function handleControllerAction(event, key, keyAction, value) {
        var n = focusOrder.length
        if (keyAction !== HandleController.DOWN || n === 0)
            return
        var at = focusOrder.indexOf(focusIndex)
        switch (event) {
        case HandleControllerListener.UI_LEFT:
        case HandleControllerListener.UI_UP:
            focusIndex = focusOrder[at <= 0 ? n - 1 : at - 1]
            return
        case HandleControllerListener.UI_RIGHT:
        case HandleControllerListener.UI_DOWN:
            focusIndex = focusOrder[at < 0 || at >= n - 1 ? 0 : at + 1]
            return
        case HandleControllerListener.UI_OK:
            if (at >= 0)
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

        // One button per entry, made with the menu and kept, each reading
        // its entry by index: entries bound anew (the star count, the
        // connection or the language changed) update the buttons in place.
        // With the entries array as the model, every new binding would
        // destroy the buttons and make new ones, and a Qt Quick layout keeps
        // destroyed items in its list until its next polish: resized before
        // that (the page stack shrinks when the slew pad shows again), it
        // lays out freed buttons and the application crashes. A menu keeps
        // its number of entries.
        Repeater {
            model: root.entries.length

            Button {
                required property int index
                readonly property var modelData: index < root.entries.length ? root.entries[index]
                                                                               : ({ spacer: true })
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1
                text: modelData.spacer ? "" : modelData.text
                enabled: root.isEnabled(modelData)
                opacity: enabled || modelData.spacer ? 1 : 0.5
                down: pressed || index === root.focusIndex
                onClicked: root.activate(modelData)

                // A long entry wraps and shrinks to stay within its tile
                // rather than being cut short or running into the next one.
                contentItem: UI_FitText {
                    objectName: "entryText"
                    fitText: parent.text
                    font: parent.font
                    color: parent.enabled ? parent.Material.foreground : NightInk.disabled(parent.Material.hintTextColor)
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
