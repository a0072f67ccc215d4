import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"
import "../Script/NumberInput.js" as NumberInput

// The user's own targets of one kind (`objectList`): celestial ones by
// right ascension and declination, or terrestrial ones by the two axis
// positions. The fields start with where the mount points; a target can be
// sent to the mount, saved under its name, loaded back, reordered and
// deleted. The game controller walks the fields (plus and minus step the
// focused one by 1), switches and buttons, the saved rows' too; its Go-To
// key presses Go To.
UI_ControllerPage {
    id: root

    property var objectList: null
    property bool celestial: true

    // The object the fields are copied into for a Go-To or a save; a fresh
    // one each time the page becomes active.
    property var current: null
    property bool editing: false
    property int selectedRow: -1

    readonly property var objects: objectList ? objectList.list : []
    readonly property var inputs: celestial ? [raInput, decInput] : [axis1Input, axis2Input]

    // The saved rows as they are made and let go: each row (picked while
    // editing) and its button.
    property var rowItems: []
    function rowMade(row) {
        rowItems = rowItems.concat([row])
    }
    function rowGone(row) {
        rowItems = rowItems.filter(function (r) { return r !== row })
    }

    focusControls: {
        var controls = [nameField, goToButton].concat(raInput.fields, decInput.fields, [j2000Switch],
                                                      axis1Input.fields, axis2Input.fields,
                                                      [upButton, downButton, saveButton, editButton])
        var rows = rowItems.slice().sort(function (a, b) { return a.index - b.index })
        for (var i = 0; i < rows.length; ++i) {
            if (editing)
                controls.push(rows[i])
            controls.push(rows[i].button)
        }
        return controls
    }
    goToControl: goToButton

    function toast(text) {
        if (typeof inj_toaster !== "undefined" && inj_toaster)
            inj_toaster.show(text)
    }

    function fillFields(o) {
        nameField.text = o.name
        if (celestial) {
            raInput.setValue(o.ra)
            decInput.setValue(o.dec)
            j2000Switch.checked = o.isJ2000
        } else {
            axis1Input.setValue(o.axis1)
            axis2Input.setValue(o.axis2)
        }
    }

    // Copies the fields into `o`; false (and nothing copied) while a field
    // holds no usable number.
    function copyFieldsInto(o) {
        // The first field that holds no usable number tells why.
        for (var i = 0; i < inputs.length; ++i) {
            if (!inputs[i].acceptable) {
                toast(inputs[i].errorText)
                return false
            }
        }
        o.name = nameField.text
        if (celestial) {
            o.ra = raInput.value
            o.dec = decInput.value
            o.isJ2000 = j2000Switch.checked
        } else {
            o.axis1 = axis1Input.value
            o.axis2 = axis2Input.value
        }
        return true
    }

    function goTo() {
        if (current && copyFieldsInto(current))
            current.startGoTo()
    }

    function save() {
        if (nameField.text.trim().length === 0) {
            toast(qsTr("Enter a name to save the object under"))
            return
        }
        if (current && copyFieldsInto(current))
            objectList.save(current)
    }

    function loadRow(index) {
        var o = objectList.load(index)
        if (o)
            fillFields(o)
    }

    function deleteRow(index) {
        var list = objects.slice()
        list.splice(index, 1)
        objectList.list = list
        if (selectedRow >= list.length)
            selectedRow = list.length - 1
    }

    function moveSelected(step) {
        var to = selectedRow + step
        if (selectedRow < 0 || to < 0 || to >= objects.length)
            return
        var list = objects.slice()
        var moved = list.splice(selectedRow, 1)[0]
        list.splice(to, 0, moved)
        objectList.list = list
        selectedRow = to
    }

    // Values of a saved object for its row.
    function rowText(o) {
        if (celestial)
            return qsTr("R.A.") + " " + NumberInput.fixed(o.ra, 4) + "h  " + qsTr("Dec") + " " + NumberInput.fixed(o.dec, 3) + "\u00B0"
                   + (o.isJ2000 ? "  J2000" : "  JNow")
        return qsTr("Axis1") + " " + NumberInput.fixed(o.axis1, 3) + "\u00B0  " + qsTr("Axis2") + " " + NumberInput.fixed(o.axis2, 3) + "\u00B0"
    }

    StackView.onActivating: {
        editing = false
        selectedRow = -1
        current = objectList.objectLoadCurrent()
        current.loadCurrentAsync()
    }

    Connections {
        target: root.current
        ignoreUnknownSignals: true
        function onLoaded() { root.fillFields(root.current) }
        function onReadError() { root.toast(qsTr("Cannot read mount position")) }
        function onAltError() { root.toast(qsTr("Altitude out of limits")) }
        function onInvalidValue(message) { root.toast(message) }
    }

    Connections {
        target: root.objectList
        ignoreUnknownSignals: true
        function onInvalidValue(message) { root.toast(message) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            spacing: 10

            UI_TextInput {
                id: nameField
                objectName: "nameField"
                placeholderText: qsTr("Object Name")
                text: qsTr("Current object")
            }
            UI_Button {
                id: goToButton
                objectName: "goToButton"
                text: qsTr("Go To")
                enabled: root.connected && !!root.current
                onClicked: root.goTo()
            }
        }

        UI_DmsInput {
            id: raInput
            objectName: "raInput"
            visible: root.celestial
            labelText: qsTr("R.A.")
            minValue: 0
            maxValue: 24
            marks: ["h", "m", "s"]
            errorText: qsTr("R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60")
        }

        UI_DmsInput {
            id: decInput
            objectName: "decInput"
            visible: root.celestial
            labelText: qsTr("Dec")
            minValue: -180
            maxValue: 180
            errorText: qsTr("Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60")
        }

        UI_Row {
            visible: root.celestial
            paramText: j2000Switch.checked ? "J2000" : "JNow"
            UI_Switch {
                id: j2000Switch
                objectName: "j2000Switch"
                Layout.rightMargin: 10
                checked: true
            }
        }

        UI_DmsInput {
            id: axis1Input
            objectName: "axis1Input"
            visible: !root.celestial
            labelText: qsTr("Axis1")
            minValue: -540
            maxValue: 540
            errorText: qsTr("Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60")
        }

        UI_DmsInput {
            id: axis2Input
            objectName: "axis2Input"
            visible: !root.celestial
            labelText: qsTr("Axis2")
            minValue: -540
            maxValue: 540
            errorText: qsTr("Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60")
        }

        UI_RowSpace { Layout.topMargin: 6 }

        // The saved objects.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Label {
                Layout.fillWidth: true
                text: qsTr("Objects")
                font.bold: true
            }
            UI_Button {
                id: upButton
                objectName: "upButton"
                visible: root.editing
                enabled: root.selectedRow > 0
                flat: true
                text: "\u2191"
                onClicked: root.moveSelected(-1)
            }
            UI_Button {
                id: downButton
                objectName: "downButton"
                visible: root.editing
                enabled: root.selectedRow >= 0 && root.selectedRow < root.objects.length - 1
                flat: true
                text: "\u2193"
                onClicked: root.moveSelected(1)
            }
            UI_Button {
                id: saveButton
                objectName: "saveButton"
                visible: !root.editing
                flat: true
                text: qsTr("Save")
                onClicked: root.save()
            }
            UI_Button {
                id: editButton
                objectName: "editButton"
                flat: true
                text: root.editing ? qsTr("Done") : qsTr("Edit")
                onClicked: {
                    root.editing = !root.editing
                    root.selectedRow = -1
                }
            }
        }

        ListView {
            id: list
            objectName: "objectListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.objects
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                readonly property var button: rowButton
                Component.onCompleted: root.rowMade(row)
                Component.onDestruction: root.rowGone(row)
                width: ListView.view.width
                height: 56
                highlighted: root.editing && index === root.selectedRow
                onClicked: {
                    if (root.editing)
                        root.selectedRow = index
                }

                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            objectName: "rowName"
                            Layout.fillWidth: true
                            text: row.modelData.name
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: root.rowText(row.modelData)
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            opacity: 0.8
                        }
                    }
                    UI_Button {
                        id: rowButton
                        objectName: "rowButton"
                        flat: true
                        text: root.editing ? qsTr("Delete") : qsTr("Load")
                        onClicked: {
                            if (root.editing)
                                root.deleteRow(row.index)
                            else
                                root.loadRow(row.index)
                        }
                    }
                }
            }
        }
    }
}
