import QtQuick
import "../CommonUI"

// The user's own targets: celestial ones (right ascension and declination)
// and terrestrial ones (axis positions).
UI_MenuGrid {
    id: root

    readonly property var celestialList: typeof inj_userObject_CE !== "undefined" ? inj_userObject_CE : null
    readonly property var terrestrialList: typeof inj_userObject_TE !== "undefined" ? inj_userObject_TE : null

    function openList(list, celestial) {
        inj_stackView.push("qrc:/Page/UserObjectPage.qml", { objectList: list, celestial: celestial })
    }

    entries: [
        { text: qsTr("Celestial Objects"), enabled: !!celestialList,
          action: function () { root.openList(root.celestialList, true) } },
        { text: qsTr("Terrestrial Objects"), enabled: !!terrestrialList,
          action: function () { root.openList(root.terrestrialList, false) } }
    ]
}
