import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../CommonUI"

// Deep-sky objects: look one up by its number in the Messier, Caldwell, NGC
// or IC catalogue, see where it stands now, and go to it; or browse the
// named ones. The game controller walks the controls (plus and minus step
// the catalogue and the number) and its Go-To key presses Go To.
UI_ControllerPage {
    id: root

    readonly property var search: inj_searchDSO
    readonly property var objectInfoPage: typeof inj_objectInfoPage !== "undefined" ? inj_objectInfoPage : null

    readonly property CatalogAstroListPage namedPage: CatalogAstroListPage {
        objectName: "namedPage"
        visible: false
        catalogList: inj_astroList_dso
    }

    function readData2UI() {
        catalogBox.tr_setFromValue(search.dsoType)
        numberField.text = search.numberID > 0 ? String(search.numberID) : ""
    }

    // Text that is not a catalogue number clears the result, as an empty
    // field does.
    function numberEdited() {
        var n = numberField.currentValue()
        search.numberID = isNaN(n) ? -1 : n
    }

    focusControls: [catalogBox, numberField, goToButton, moreButton, namedButton]
    goToControl: goToButton

    Component.onCompleted: readData2UI()
    // Where the object stands, and whether a Go-To is allowed, follow the
    // clock.
    StackView.onActivating: search.refresh()

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            UI_Row {
                paramText: qsTr("Catalog")
                UI_TranslatableComboBox {
                    id: catalogBox
                    objectName: "catalogBox"
                    Layout.preferredWidth: 160
                    Layout.rightMargin: 10
                    tr_model: [
                        { value: DeepSkyCatalog.IdM, text: qsTr("Messier") },
                        { value: DeepSkyCatalog.IdC, text: qsTr("Caldwell") },
                        { value: DeepSkyCatalog.IdNgc, text: "NGC" },
                        { value: DeepSkyCatalog.IdIc, text: "IC" }
                    ]
                    tr_modelToString: function (item) { return item.text }
                    onActivated: root.search.dsoType = tr_currentValue
                }
            }

            UI_Row {
                paramText: qsTr("Number")
                UI_NumberField {
                    id: numberField
                    objectName: "numberField"
                    Layout.preferredWidth: 160
                    Layout.rightMargin: 10
                    minValue: 1
                    maxValue: 10000
                    emptyValue: -1
                    errorText: qsTr("Enter a catalog number from 1 to 10000")
                    onTextEdited: root.numberEdited()
                    // Stepped by the game controller (typing has been
                    // handled just above).
                    onValueEdited: function (value) {
                        if (root.search.numberID !== value)
                            root.numberEdited()
                    }
                }
            }

            ColumnLayout {
                objectName: "result"
                Layout.fillWidth: true
                Layout.margins: 10
                Layout.minimumHeight: 96
                spacing: 4

                Label {
                    objectName: "nameText"
                    Layout.fillWidth: true
                    text: root.search.show.a
                    font.pixelSize: 22
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "azAltText"
                    Layout.fillWidth: true
                    text: root.search.show.c
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "magnitudeText"
                    Layout.fillWidth: true
                    text: root.search.show.b
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "constellationText"
                    Layout.fillWidth: true
                    text: root.search.show.d
                    wrapMode: Text.Wrap
                    opacity: 0.8
                }
                Label {
                    objectName: "notFound"
                    visible: numberField.acceptable && numberField.value > 0 && !root.search.searchSuccess
                    text: qsTr("No object with this number")
                    opacity: 0.8
                }
                Label {
                    objectName: "notAllowed"
                    Layout.fillWidth: true
                    visible: root.search.searchSuccess && !root.search.slewToOk
                    text: qsTr("Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.")
                    wrapMode: Text.Wrap
                    color: Material.color(Material.Red)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                spacing: 10

                UI_Button {
                    id: goToButton
                    objectName: "goToButton"
                    Layout.fillWidth: true
                    text: qsTr("Go To")
                    enabled: root.connected && root.search.slewToOk
                    onClicked: root.search.startGoTo()
                }
                UI_Button {
                    id: moreButton
                    objectName: "moreButton"
                    Layout.fillWidth: true
                    text: qsTr("More ...")
                    enabled: root.search.searchSuccess && !!root.objectInfoPage
                    onClicked: root.objectInfoPage.go(root.search.getAstroObj())
                }
            }

            UI_RowSpace { Layout.topMargin: 10 }

            ItemDelegate {
                id: namedButton
                objectName: "namedButton"
                Layout.fillWidth: true
                text: qsTr("Named Deep Sky Objects") + "  \u203A"
                onClicked: inj_stackView.push(root.namedPage)
            }
        }
    }
}
