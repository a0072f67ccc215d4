import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import "../Script/NightInk.js" as NightInk

// A combo box whose texts stay whole in every language: the chosen text and
// the items of the drop-down list shrink, then break onto two lines between
// words (UI_FitText), where the style's would be cut or elided. An editable
// box keeps the style's text field. Its drop-down list shows its edge at
// night; disabled, its texts and arrow take the night's dim red.
ComboBox {
    id: control

    readonly property color disabledInk: NightInk.disabled(Material.hintTextColor)

    Component {
        id: shownText
        UI_FitText {
            objectName: "shownText"
            fitText: control.displayText
            font: control.font
            leftPadding: control.mirrored ? 0 : 12
            rightPadding: control.mirrored ? 12 : 0
            verticalAlignment: Text.AlignVCenter
            color: control.enabled ? control.Material.foreground : control.disabledInk
        }
    }

    // The style's arrow, in the dim red when disabled at night.
    Binding {
        target: control.indicator
        property: "color"
        value: control.disabledInk
        when: !control.enabled && NightInk.isNight()
    }

    Component.onCompleted: {
        if (!editable)
            contentItem = shownText.createObject(control)
    }

    delegate: MenuItem {
        id: item
        width: ListView.view.width
        // Room for two lines within the style's item height.
        topPadding: 4
        bottomPadding: 4
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                               : model[control.textRole])
                               : modelData
        Material.foreground: control.currentIndex === index ? ListView.view.contentItem.Material.accent
                                                            : ListView.view.contentItem.Material.foreground
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled

        contentItem: UI_FitText {
            objectName: "itemText"
            fitText: item.text
            font: item.font
            verticalAlignment: Text.AlignVCenter
            color: item.enabled ? item.Material.foreground : control.disabledInk
        }
    }

    popup: T.Popup {
        objectName: "comboList"
        y: control.editable ? control.height - 5 : 0
        width: control.width
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        transformOrigin: Item.Top
        topMargin: 12
        bottomMargin: 12

        Material.theme: control.Material.theme
        Material.accent: control.Material.accent
        Material.primary: control.Material.primary

        enter: Transition {
            NumberAnimation { property: "scale"; from: 0.9; easing.type: Easing.OutQuint; duration: 220 }
            NumberAnimation { property: "opacity"; from: 0.0; easing.type: Easing.OutCubic; duration: 150 }
        }

        exit: Transition {
            NumberAnimation { property: "scale"; to: 0.9; easing.type: Easing.OutQuint; duration: 220 }
            NumberAnimation { property: "opacity"; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
        }

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0

            T.ScrollIndicator.vertical: ScrollIndicator { }
        }

        background: UI_PopupBackground {
            control: control.popup
            elevation: control.enabled ? 8 : 0
        }
    }
}
