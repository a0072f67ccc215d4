import QtQuick
import "../CommonUI"

// The star menu: the solar system, named stars, double stars and comets,
// each a list page made once with the menu.
UI_MenuGrid {
    id: root

    readonly property CatalogAstroListPage ssPage: CatalogAstroListPage {
        objectName: "ssPage"
        visible: false
        catalogList: inj_astroList_ss
    }
    readonly property CatalogAstroListPage starPage: CatalogAstroListPage {
        objectName: "starPage"
        visible: false
        catalogList: inj_astroList_star
    }
    readonly property CatalogAstroListPage doublePage: CatalogAstroListPage {
        objectName: "doublePage"
        visible: false
        catalogList: inj_astroList_double
    }
    readonly property CatalogAstroListPage cometPage: CatalogAstroListPage {
        objectName: "cometPage"
        visible: false
        catalogList: inj_astroList_comet
        isComet: true
    }

    entries: [
        { text: qsTr("Solar System"), page: ssPage },
        { text: qsTr("Named Star"), page: starPage },
        { text: qsTr("Double Star"), page: doublePage },
        { spacer: true },
        { text: qsTr("Comet"), page: cometPage }
    ]
}
