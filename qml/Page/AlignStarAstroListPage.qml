import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../CommonUI"
import "../Script/AppUI.js" as AppUI

// One of the three alignment-star pick lists (index012 0, 1, 2: first,
// second and third star; list 0 also lists the polar-alignment stars). The
// procedure opens it with a title and closes it (with the pages above) when
// it is done; a pick goes back to the procedure.
BaseAstroListPage {
    id: root

    property int index012: 0

    readonly property var calculator: typeof inj_alignStarCalculator !== "undefined" ? inj_alignStarCalculator : null
    readonly property var listStubs: typeof inj_alignStarListUIStubs !== "undefined" ? inj_alignStarListUIStubs : null
    readonly property var mountConnection: typeof inj_mountConnection !== "undefined" ? inj_mountConnection : null
    readonly property bool connected: !!mountConnection && mountConnection.connected

    // The rows the calculator publishes, read whole; only where it has no
    // item model, and at a pick, since each read copies the list.
    function currentRows() {
        return !calculator ? [] : index012 === 0 ? calculator.list0 : index012 === 1 ? calculator.list1
                                                                                     : calculator.list2
    }
    // The calculator's item model when it has one, so that typing refills
    // the rows already made.
    readonly property var rowModel: !calculator ? null : index012 === 0 ? calculator.rows0
                                                       : index012 === 1 ? calculator.rows1 : calculator.rows2
    listModel: rowModel ? rowModel : currentRows()
    enabled: connected

    header: Label {
        id: titleLine
        objectName: "titleLine"
        padding: 10
        text: root.title
        wrapMode: Text.WordWrap
        font.pixelSize: 16
        // Disabled with the page while no mount is connected.
        UI_NightDisabledInk { control: titleLine }
    }

    onSearchTextChanged: {
        if (calculator)
            calculator.setSearchText(index012, searchText)
    }

    onSelectedIndex: function (index) {
        var rows = root.currentRows()
        if (listStubs && index >= 0 && index < rows.length && rows[index].isEnableListItem)
            listStubs.select(index012, index)
    }

    StackView.onActivating: {
        searchText = ""
        inj_mainUIUtil.showFooter.push(false, root)
        inj_mainUIUtil.showCatalogMenu.push(1, root)
        if (calculator)
            calculator.setDisplayed(index012, true)
    }

    StackView.onDeactivating: {
        inj_mainUIUtil.showCatalogMenu.pop(root)
        inj_mainUIUtil.showFooter.pop(root)
        if (calculator)
            calculator.setDisplayed(index012, false)
    }

    Connections {
        target: root.listStubs
        ignoreUnknownSignals: true
        function onShouldShow(index012, title) {
            if (index012 !== root.index012)
                return
            root.title = title
            inj_stackView.ensureShow(root)
        }
        // The title made again in another language; the page stays where it is.
        function onRetranslated(index012, title) {
            if (index012 === root.index012)
                root.title = title
        }
        function onShouldInclusivePop(index012) {
            if (index012 === root.index012)
                inj_stackView.inclusivePop(root)
        }
    }

    Connections {
        target: root.mountConnection
        ignoreUnknownSignals: true
        function onMountChanged_q() {
            if (!root.mountConnection.connected)
                inj_stackView.inclusivePop(root)
        }
    }
}
