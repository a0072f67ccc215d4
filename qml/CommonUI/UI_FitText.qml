import QtQuick

// A text that stays within the box its user gives it, whatever the language:
// the font shrinks from font.pixelSize down to minimumPixelSize, and lines
// break between words (after a space, a hyphen or a slash). A word is broken
// only when it is wider than the box even at the smallest size, and then at
// the places its translation marks with soft hyphens (U+00AD), where the line
// ends with a hyphen ("BENUTZER-" "OBERFLÄCHE"); a word without such marks
// that still does not fit breaks where it must.
Text {
    id: root

    // The text to show, soft hyphens and all.
    property string fitText

    // Without its soft hyphens: what is shown while every word fits whole,
    // so that a line never breaks inside a word that could shrink instead.
    readonly property string wholeWords: fitText.replace(/\u00AD/g, "")
    // Every word of the text fits the width at the smallest size.
    readonly property bool wordsFit: allFit(wholeWords.replace(/([-\/])/g, "$1 ").split(/\s+/))
    // Every piece between the marked break points fits, with its hyphen.
    readonly property bool piecesFit: allFit(fitText.replace(/([-\/])/g, "$1 ").replace(/\u00AD/g, "- ").split(/\s+/))

    function allFit(words) {
        var upper = font.capitalization === Font.AllUppercase
        for (var i = 0; i < words.length; ++i) {
            if (smallest.advanceWidth(upper ? words[i].toUpperCase() : words[i]) > width - leftPadding - rightPadding)
                return false
        }
        return true
    }

    text: wordsFit ? wholeWords : fitText
    fontSizeMode: Text.Fit
    minimumPixelSize: 10
    elide: Text.ElideNone
    wrapMode: wordsFit || piecesFit ? Text.WordWrap : Text.WrapAtWordBoundaryOrAnywhere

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
