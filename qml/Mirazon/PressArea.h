#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace Telk {

// Holds the presses on it of the mouse's left button and of a touch, each
// from its press on the area until its own release, wherever its point
// moves meanwhile, and tells its loss: the grab taken by another item (a
// Flickable that starts to drag, a pop-up), a touch cancelled by the
// system, the area disabled or hidden. The mouse and a touch are two
// presses: the area is released with the last of them, and one lost while
// the other holds is only that one's end. The mouse's other buttons,
// pressed or released anywhere in the window while the left one holds,
// change nothing. A left press while the area still holds the mouse's (its
// release went elsewhere) is a new press; a second touch on the area while
// one holds is not the area's. A mouse event Qt makes of a touch is that
// touch's, never the mouse's. The area makes no object per press: nothing
// is left behind however many presses come.
class PressArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PressArea(QQuickItem* parent = nullptr);

    // Forgets the presses it holds and gives up their grabs, telling
    // nothing: its user has let them go already. A release of them that
    // still comes does nothing, and the next press is a press.
    Q_INVOKABLE void letGo();

signals:
    // A press of the mouse or of a touch, also while the other holds.
    void pressed();
    // The last press it held released, or lost.
    void released();
    void canceled();

protected:
    // While the left button holds, the window's events of the mouse's
    // other buttons, wherever the pointer is.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    // Whether Qt made the mouse event of a touch: it is that touch's, the
    // area's while it holds that touch, and never the mouse's.
    static bool copiesATouch(const QMouseEvent* event);
    bool holdsTouchOf(const QMouseEvent* event) const;
    void holdMouse();
    // Ends the mouse's press, or the touch's, and tells the end, released
    // or lost, once nothing is held any more.
    void endMouse(bool lost);
    void endTouch(bool lost);
    void ended(bool lost);
    void stopWatching();

    bool mouseHeld_ = false;
    // The touch point it holds, or -1.
    int touchId_ = -1;
    // The window whose mouse events the area reads while the left button
    // holds.
    QPointer<QQuickWindow> watchedWindow_;
};

}  // namespace Telk
