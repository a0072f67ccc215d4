import QtQml

// Visibility of the main header and footer, as value stacks (see ValueStack).
QtObject {
    property ValueStack showHeader: ValueStack { defaultValue: true }
    property ValueStack showFooter: ValueStack { defaultValue: true }
}
