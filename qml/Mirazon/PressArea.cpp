#include "PressArea.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace Telk {

PressArea::PressArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void PressArea::hold(By by, int touchId)
{
    by_ = by;
    touchId_ = touchId;
    // Another button pressed with the pointer off the area goes to what is
    // under it, which would take the grab and with it the left button's
    // release: the window's events of the other buttons are taken first.
    QQuickWindow* const watch = by == By::Mouse ? window() : nullptr;
    if (watchedWindow_ != watch) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = watch;
        if (watch)
            watch->installEventFilter(this);
    }
    emit pressed();
}

bool PressArea::end()
{
    if (by_ == By::Nothing)
        return false;
    by_ = By::Nothing;
    touchId_ = -1;
    if (watchedWindow_) {
        watchedWindow_->removeEventFilter(this);
        watchedWindow_ = nullptr;
    }
    return true;
}

bool PressArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != watchedWindow_ || by_ != By::Mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Nothing in the window acts on them meanwhile.
        return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    default:
        return false;
    }
}

void PressArea::letGo()
{
    const By by = by_;
    if (!end())
        return;
    // The grab goes after the state: its loss, told at once, finds nothing
    // held.
    if (by == By::Mouse)
        ungrabMouse();
    else
        ungrabTouchPoints();
}

void PressArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    hold(By::Mouse, -1);
}

void PressArea::mouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(by_ == By::Mouse);
}

void PressArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (by_ != By::Mouse) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->button() == Qt::LeftButton && end())
        emit released();
}

void PressArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click came as a press already.
    event->setAccepted(by_ == By::Mouse);
}

void PressArea::mouseUngrabEvent()
{
    // Also told after a release, once nothing is held any more.
    if (by_ == By::Mouse && end())
        emit canceled();
}

void PressArea::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        if (by_ == By::Touch && end())
            emit canceled();
        return;
    }
    // Only the touch it holds, or one pressed on it while it holds none, is
    // the area's; any other goes on to the items that are its own.
    bool taken = false;
    for (int i = 0; i < event->pointCount(); ++i) {
        QEventPoint& point = event->point(i);
        const bool held = by_ == By::Touch && point.id() == touchId_;
        if (!held && (by_ == By::Touch || point.state() != QEventPoint::Pressed || !contains(point.position()))) {
            point.setAccepted(false);
            continue;
        }
        point.setAccepted(true);
        taken = true;
        if (!held) {
            event->setExclusiveGrabber(point, this);
            hold(By::Touch, point.id());
        } else if (point.state() == QEventPoint::Released && end()) {
            emit released();
        }
    }
    event->QEvent::setAccepted(taken);
}

void PressArea::touchUngrabEvent()
{
    if (by_ == By::Touch && end())
        emit canceled();
}

}  // namespace Telk
