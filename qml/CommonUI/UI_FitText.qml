import QtQuick

// A text that stays within the box its user gives it, whatever the language:
// the font shrinks from font.pixelSize down to minimumPixelSize, lines break
// between words, and inside a word only when the word is wider than the box
// even at the smallest size (long compounds such as
// "VERBINDUNGSEINSTELLUNGEN").
Text {
    id: root

    fontSizeMode: Text.Fit
    minimumPixelSize: 10
    elide: Text.ElideNone
    wrapMode: wordsFit ? Text.WordWrap : Text.WrapAtWordBoundaryOrAnywhere

    // Every word of the text fits the width at the smallest size; a line
    // may also break after a hyphen or a slash ("1-STERN-" "AUSRICHTUNG").
    readonly property bool wordsFit: {
        var shown = font.capitalization === Font.AllUppercase ? text.toUpperCase() : text
        var words = shown.replace(/([-\/])/g, "$1 ").split(/\s+/)
        for (var i = 0; i < words.length; ++i) {
            if (smallest.advanceWidth(words[i]) > width)
                return false
        }
        return true
    }

    FontMetrics {
        id: smallest
        font.family: root.font.family
        font.weight: root.font.weight
        font.italic: root.font.italic
        font.letterSpacing: root.font.letterSpacing
        font.wordSpacing: root.font.wordSpacing
        font.capitalization: root.font.capitalization
        font.pixelSize: root.minimumPixelSize
    }
}
