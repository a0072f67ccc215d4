import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Script/NightInk.js" as NightInk

// A slider with a title and a value text above it. hasChanged is raised
// when the user releases the slider. Disabled at night, its texts, track and
// knob take the night's dim red instead of the style's grey.
Item {
    id: root

    property string titleText
    property string valueText
    property alias value: slider.value
    property alias valueMin: slider.from
    property alias valueMax: slider.to
    property alias stepSize: slider.stepSize
    readonly property alias pressed: slider.pressed
    property bool rowBottomDivider: true

    signal hasChanged()

    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Label {
                id: titleLabel
                Layout.fillWidth: true
                text: root.titleText
                wrapMode: Text.Wrap
                UI_NightDisabledInk { control: titleLabel }
            }
            Label {
                id: valueLabel
                text: root.valueText
                UI_NightDisabledInk { control: valueLabel }
            }
        }

        Slider {
            id: slider
            objectName: "slider"
            Layout.fillWidth: true
            snapMode: Slider.SnapOnRelease
            onPressedChanged: {
                if (!pressed)
                    root.hasChanged()
            }

            // The style's track (its background), the track's filled part
            // (its child) and the knob (the handle's first child) are one
            // grey while disabled. At night: the dim red, the track faded
            // as it is while enabled, so the value still shows.
            readonly property bool nightDisabled: !enabled && NightInk.isNight()
            readonly property color nightInk: NightInk.nightDisabled
            Binding {
                target: slider.background
                property: "color"
                value: Qt.rgba(slider.nightInk.r, slider.nightInk.g, slider.nightInk.b, 0.33)
                when: slider.nightDisabled
            }
            Binding {
                target: slider.background && slider.background.children.length > 0 ? slider.background.children[0]
                                                                                   : null
                property: "color"
                value: slider.nightInk
                when: slider.nightDisabled
            }
            Binding {
                target: slider.handle && slider.handle.children.length > 0 ? slider.handle.children[0] : null
                property: "color"
                value: slider.nightInk
                when: slider.nightDisabled
            }
        }
    }

    Rectangle {
        visible: root.rowBottomDivider
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        height: 1
        color: inj_nightManager.isNight ? "#80FF0000" : "grey"
    }
}
