import QtQuick
import "../Script/NightInk.js" as NightInk

// Recolours a style's control while it is disabled at night: its text and
// icon take the night's dim red instead of the style's grey, a white light
// in the dark. `control` is a button or delegate, whose text its content
// item draws, or a text (a Label) itself. By day, and while enabled, the
// style's own inks stay.
QtObject {
    id: root

    property Item control: null
    readonly property bool active: !!control && !control.enabled && NightInk.isNight()

    property list<QtObject> bindings: [
        Binding {
            target: !root.control ? null
                                  : root.control.contentItem !== undefined ? root.control.contentItem : root.control
            property: "color"
            value: NightInk.nightDisabled
            when: root.active
        },
        Binding {
            // Only a control with a content item has an icon.
            target: root.control && root.control.contentItem !== undefined ? root.control : null
            property: "icon.color"
            value: NightInk.nightDisabled
            when: root.active
        }
    ]
}
