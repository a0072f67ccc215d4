import QtQuick
import "../CommonUI"

// The advanced menu: the polar scope, polar alignment, auto-home, PPEC
// training and the camera programme.
UI_MenuGrid {
    id: root

    readonly property var polarAlignment: typeof inj_polarAlignmentRoutine !== "undefined" ? inj_polarAlignmentRoutine
                                                                                           : null

    entries: [
        { text: qsTr("Polar Scope"), url: "qrc:/Page/PolarScopePage.qml" },
        { text: qsTr("Polar Alignment"), enabled: !!polarAlignment,
          action: function () { root.polarAlignment.start() } },
        { text: qsTr("Auto Home"), url: "qrc:/Page/AutoHomePage.qml" },
        { text: qsTr("PPEC"), url: "qrc:/Page/PpecPage.qml" },
        { text: qsTr("Camera Control"), url: "qrc:/Page/CameraControlPage.qml",
          enabled: typeof inj_cameraControl !== "undefined" && !!inj_cameraControl }
    ]
}
