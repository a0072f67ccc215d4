import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Telk.AstroBase
import Telk.Mirazon
import "../Script/NumberInput.js" as NumberInput

// The catalogue menu of the header while a catalogue list shows: the sort
// order, the two view filters (each row opens its page) and, over the comet
// list, the comet download.
Dialog {
    id: root

    readonly property var settings: typeof inj_catalogSettings !== "undefined" ? inj_catalogSettings : null
    readonly property var altRange: typeof inj_altRange !== "undefined" ? inj_altRange : null
    readonly property var cometFile: typeof inj_cometFile !== "undefined" ? inj_cometFile : null
    readonly property bool showComet: inj_mainUIUtil.showCatalogMenu.value === 2
    readonly property bool altitudeOn: !!settings && settings.enableAltRangeViewFilter
    readonly property bool magnitudeOn: !!settings && settings.enableVmagFilter
    readonly property int sortOrder: settings && settings.sortOrder !== undefined ? settings.sortOrder : -1

    function degrees(rad) {
        return Math.round(rad * 180 / Math.PI)
    }

    function altitudeText() {
        if (!altitudeOn || !altRange)
            return qsTr("Off")
        return degrees(altRange.minAlt) + "~" + degrees(altRange.maxAlt) + "\u00B0"
    }

    function magnitudeText() {
        if (!magnitudeOn)
            return qsTr("Off")
        return qsTr("Star") + ": " + NumberInput.fixed(settings.maxStarVmag, 1) + " " + qsTr("Other") + ": "
                + NumberInput.fixed(settings.maxDsoVmag, 1)
    }

    // The last download, as "2024-03-05 21:07:09" in local time; a dash
    // before the first one.
    function downloadText() {
        if (!cometFile)
            return ""
        var t = cometFile.downloadTime
        if (!t || isNaN(t.getTime()) || t.getTime() <= 0)
            return "\u2014"
        return Qt.formatDateTime(t, "yyyy-MM-dd HH:mm:ss")
    }

    function sortBy(order) {
        if (settings)
            settings.sortOrder = order
        close()
    }

    function openPage(url) {
        close()
        inj_stackView.push(url)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 320
    modal: true
    Overlay.modal: UI_ModalDim {}
    background: UI_PopupBackground { control: root }
    focus: true
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: {
        if (typeof inj_nightManager !== "undefined" && inj_nightManager.setUI_toItem)
            inj_nightManager.setUI_toItem(root)
    }

    component Heading: Rectangle {
        id: heading
        property alias text: headingLabel.text
        property bool filterIcon: false
        Layout.fillWidth: true
        implicitHeight: 36
        color: inj_nightManager.isNight ? "#202020" : "#F0F0F0"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            Label {
                id: headingLabel
                Layout.fillWidth: true
                font.bold: true
                color: inj_nightManager.isNight ? Material.color(Material.Red) : "#00c566"
            }
            UI_FunnelIcon {
                objectName: "filterIcon"
                visible: heading.filterIcon
                filled: true
                ink: headingLabel.color
            }
        }
    }

    component ChoiceRow: ItemDelegate {
        id: choice
        property string value
        property bool checkMark: false
        Layout.fillWidth: true
        implicitHeight: 48
        contentItem: RowLayout {
            Label {
                Layout.fillWidth: true
                text: choice.text
                elide: Text.ElideRight
            }
            Label {
                visible: !choice.checkMark
                text: choice.value
                opacity: 0.8
            }
            Label {
                objectName: "check"
                visible: choice.checkMark
                text: "\u2713"
                font.pixelSize: 20
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Heading { text: qsTr("Sort By") }
        ChoiceRow {
            objectName: "sortMagnitude"
            text: qsTr("Magnitude")
            checkMark: root.sortOrder === CatalogSortOrder.Vmag
            onClicked: root.sortBy(CatalogSortOrder.Vmag)
        }
        ChoiceRow {
            objectName: "sortName"
            text: qsTr("Name")
            checkMark: root.sortOrder === CatalogSortOrder.Name
            onClicked: root.sortBy(CatalogSortOrder.Name)
        }

        Heading {
            objectName: "filterHeading"
            text: qsTr("Filter")
            filterIcon: root.altitudeOn || root.magnitudeOn
        }
        ChoiceRow {
            objectName: "altitudeRow"
            text: qsTr("Altitude")
            value: root.altitudeText()
            onClicked: root.openPage("qrc:/Page/AltitudeLimitPage.qml")
        }
        ChoiceRow {
            objectName: "magnitudeRow"
            text: qsTr("Magnitude")
            value: root.magnitudeText()
            onClicked: root.openPage("qrc:/Page/MagnitudeLimitPage.qml")
        }

        Heading {
            visible: root.showComet
            text: qsTr("Catalog Download")
        }
        RowLayout {
            objectName: "cometRow"
            visible: root.showComet
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            Layout.minimumHeight: 48
            Label {
                Layout.fillWidth: true
                text: qsTr("Last updated") + "\n" + root.downloadText()
                wrapMode: Text.Wrap
            }
            UI_Button {
                objectName: "updateButton"
                visible: !!root.cometFile && !root.cometFile.downloading
                text: qsTr("Update")
                onClicked: root.cometFile.downloadAsync()
            }
            UI_BusyIndicator {
                objectName: "downloadBusy"
                visible: !!root.cometFile && root.cometFile.downloading
                running: visible
                implicitWidth: 40
                implicitHeight: 40
            }
        }
        Label {
            visible: root.showComet
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            text: qsTr("Source: IAU Minor Planet Center")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.8
        }
    }
}
