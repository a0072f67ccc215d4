import QtQuick

// A funnel, the sign of the catalogue filters; filled while a filter hides
// objects.
Canvas {
    property bool filled: false
    property color ink: "black"

    implicitWidth: 24
    implicitHeight: 24
    onFilledChanged: requestPaint()
    onInkChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var cx = width / 2
        var cy = height / 2
        ctx.beginPath()
        ctx.moveTo(cx - 10, cy - 9)
        ctx.lineTo(cx + 10, cy - 9)
        ctx.lineTo(cx + 2, cy)
        ctx.lineTo(cx + 2, cy + 9)
        ctx.lineTo(cx - 2, cy + 7)
        ctx.lineTo(cx - 2, cy)
        ctx.closePath()
        ctx.lineWidth = 2
        ctx.strokeStyle = ink
        ctx.fillStyle = ink
        if (filled)
            ctx.fill()
        ctx.stroke()
    }
}
