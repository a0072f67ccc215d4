#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace Telk {

// Holds one press, of the mouse's left button or of a touch, from its press
// on the area until its release, wherever the point moves meanwhile, and
// tells its loss: the grab taken by another item (a Flickable that starts
// to drag, a pop-up), a touch cancelled by the system, the area disabled or
// hidden. The mouse's other buttons, pressed or released anywhere in the
// window while the left one holds, change nothing. A left press while the
// area still holds the mouse's (its release went elsewhere) is a new
// press; a second touch on the area while one holds is not the area's.
// The area makes no object per press: nothing is left behind however many
// presses come.
class PressArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PressArea(QQuickItem* parent = nullptr);

    // Forgets the press it holds and gives up its grab, telling nothing: its
    // user has let it go already. A release of it that still comes does
    // nothing, and the next press is a press.
    Q_INVOKABLE void letGo();

signals:
    void pressed();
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
    enum class By { Nothing, Mouse, Touch };

    void hold(By by, int touchId);
    // Ends the press it holds; true when it held one.
    bool end();

    By by_ = By::Nothing;
    int touchId_ = -1;
    // The window whose mouse events the area reads while the left button
    // holds.
    QPointer<QQuickWindow> watchedWindow_;
};

}  // namespace Telk
