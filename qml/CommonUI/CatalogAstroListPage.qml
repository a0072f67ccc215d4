import QtQuick
import QtQuick.Controls

// One catalogue's list (`catalogList`, an "inj_astroList_..." view). The
// view builds its rows only while the page is the active one; the header
// shows the catalogue menu meanwhile (with the comet download for the
// comet list). Picking a row opens the object's information page.
BaseAstroListPage {
    id: root

    property var catalogList: null
    property bool isComet: false

    readonly property var objectInfoPage: typeof inj_objectInfoPage !== "undefined" ? inj_objectInfoPage : null

    // The comet elements come by download; without them the list is empty.
    emptyText: isComet && searchText.length === 0
               ? qsTr("No comet data. Download it with Update in the catalogue menu (the funnel above).")
               : qsTr("No objects")
    // The view's item model when it has one: typing into the search field
    // then refills the rows the list has made instead of making them anew.
    listModel: !catalogList ? [] : catalogList.rows ? catalogList.rows : catalogList.list
    loadingList: !!catalogList && catalogList.loadingList

    onSearchTextChanged: {
        if (catalogList)
            catalogList.setSearchText(searchText)
    }

    onSelectedIndex: function (index) {
        if (catalogList && objectInfoPage)
            objectInfoPage.go(catalogList.getAstroObj(index))
    }

    StackView.onActivating: {
        inj_mainUIUtil.showCatalogMenu.push(isComet ? 2 : 1)
        if (catalogList) {
            // The page may be new while the view kept the text of an earlier
            // one: the view filters by what the field shows.
            catalogList.setSearchText(searchText)
            catalogList.setDisplayed(true)
        }
    }

    StackView.onDeactivating: {
        inj_mainUIUtil.showCatalogMenu.pop()
        if (catalogList)
            catalogList.setDisplayed(false)
    }
}
