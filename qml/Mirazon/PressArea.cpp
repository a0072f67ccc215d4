#include "PressArea.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

namespace Telk {

PressArea::PressArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

bool PressArea::copiesATouch(const QMouseEvent* event)
{
    // Qt's mouse events made of a touch come from the touch screen, with the
    // touch point's id.
    return event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

bool PressArea::holdsTouchOf(const QMouseEvent* event) const
{
    return touchId_ >= 0 && event->points().front().id() == touchId_;
}

void PressArea::holdMouse()
{
    mouseHeld_ = true;
    // Another button pressed with the pointer off the area goes to what is
    // under it, which would take the grab and with it the left button's
    // release: the window's events of the other buttons are taken first.
    QQuickWindow* const watch = window();
    if (watchedWindow_ != watch) {
        stopWatching();
        watchedWindow_ = watch;
        if (watch)
            watch->installEventFilter(this);
    }
    emit pressed();
}

void PressArea::stopWatching()
{
    if (watchedWindow_) {
        watchedWindow_->removeEventFilter(this);
        watchedWindow_ = nullptr;
    }
}

void PressArea::endMouse(bool lost)
{
    if (!mouseHeld_)
        return;
    mouseHeld_ = false;
    stopWatching();
    ended(lost);
}

void PressArea::endTouch(bool lost)
{
    if (touchId_ < 0)
        return;
    touchId_ = -1;
    ended(lost);
}

void PressArea::ended(bool lost)
{
    if (mouseHeld_ || touchId_ >= 0)
        return;
    if (lost)
        emit canceled();
    else
        emit released();
}

bool PressArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != watchedWindow_ || !mouseHeld_)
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
    const bool mouse = mouseHeld_;
    const bool touch = touchId_ >= 0;
    mouseHeld_ = false;
    touchId_ = -1;
    stopWatching();
    // The grabs go after the state: their loss, told at once, finds nothing
    // held.
    if (mouse)
        ungrabMouse();
    if (touch)
        ungrabTouchPoints();
}

void PressArea::mousePressEvent(QMouseEvent* event)
{
    if (copiesATouch(event)) {
        event->setAccepted(holdsTouchOf(event));
        return;
    }
    event->accept();
    holdMouse();
}

void PressArea::mouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(copiesATouch(event) ? holdsTouchOf(event) : mouseHeld_);
}

void PressArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (copiesATouch(event)) {
        event->setAccepted(holdsTouchOf(event));
        return;
    }
    event->setAccepted(mouseHeld_);
    if (event->button() == Qt::LeftButton)
        endMouse(false);
}

void PressArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click came as a press already.
    event->setAccepted(copiesATouch(event) ? holdsTouchOf(event) : mouseHeld_);
}

void PressArea::mouseUngrabEvent()
{
    // Also told after a release, once the mouse holds nothing any more.
    endMouse(true);
}

void PressArea::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        endTouch(true);
        return;
    }
    // Only the touch it holds, or one pressed on it while it holds none, is
    // the area's; any other goes on to the items that are its own.
    bool taken = false;
    for (int i = 0; i < event->pointCount(); ++i) {
        QEventPoint& point = event->point(i);
        const bool held = touchId_ >= 0 && point.id() == touchId_;
        if (!held && (touchId_ >= 0 || point.state() != QEventPoint::Pressed || !contains(point.position()))) {
            point.setAccepted(false);
            continue;
        }
        point.setAccepted(true);
        taken = true;
        if (!held) {
            event->setExclusiveGrabber(point, this);
            touchId_ = point.id();
            emit pressed();
        } else if (point.state() == QEventPoint::Released) {
            endTouch(false);
        }
    }
    event->QEvent::setAccepted(taken);
}

void PressArea::touchUngrabEvent()
{
    endTouch(true);
}

}  // namespace Telk
