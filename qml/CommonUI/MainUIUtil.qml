import QtQml
import QtQuick.Controls
import "../Script/AppUI.js" as AppUI

// The main window's helper (`inj_mainUIUtil`): the header and footer value
// stacks, the catalog-menu button's stack (0 or false: no button, 1: the
// button, 2: the button with the comet download in the filter popup), and
// the way back to the home page.
CommonMainUIUtil {
    property StackView stackView: null
    // True while the main header's connect or mount-mode pop-up is open:
    // pages then ignore the game controller.
    property bool headerPopupOpened: false
    property ValueStack showCatalogMenu: ValueStack { defaultValue: false }
    // True while a dialog that must be answered is open: the header's
    // close action (back by the game controller) is off meanwhile.
    property ValueStack disableCloseAction: ValueStack { defaultValue: false }

    // Pops page by page, so that every page's leave handler runs and the
    // value stacks return to their defaults.
    function goHome() {
        if (stackView)
            AppUI.stackView_popToDepth(stackView, 1)
    }
}
