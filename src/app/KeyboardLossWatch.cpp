#include "app/KeyboardLossWatch.h"

#include "app/KeyDownInKeyMap.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <qpa/qplatformtheme.h>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

namespace Telk {

KeyboardLossWatch::KeyboardLossWatch(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

KeyboardLossWatch::~KeyboardLossWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool KeyboardLossWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event another client sent.
    if ((event->response_type & 0x7f) != XCB_FOCUS_OUT)
        return false;
    const auto* out = static_cast<const xcb_focus_out_event_t*>(message);
    // Told only because the pointer is over the window while the keyboard
    // is elsewhere: the window had no keys to lose.
    if (out->detail == XCB_NOTIFY_DETAIL_POINTER)
        return false;
    QWindow* lost = nullptr;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // handle(): a window without its native window has no id yet, and
        // asking for one would make it.
        if (window->handle() && window->winId() == out->event) {
            lost = window;
            break;
        }
    }
    if (!lost)
        return false;
    // The window system's events are read in batches and handed to the
    // windows after the whole batch: the keys read before the loss are
    // handed over first, so that the let-go comes after them and before
    // any key that comes once the keyboard is back.
    QWindowSystemInterface::flushWindowSystemEvents();
    emit keyboardLost(lost);
    return false;
}

QVariant KeyboardLossWatch::isKeyDown(quint32 nativeScanCode) const
{
    // X11 key codes run from 8 to 255.
    if (nativeScanCode < 8 || nativeScanCode > 255)
        return {};
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    // The server's key map: a bit for each key code, set while it is down.
    xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return {};
    const bool down = keyDownInKeyMap(keymap->keys, nativeScanCode);
    std::free(keymap);
    return down;
}

QVariantList KeyboardLossWatch::buttonPressKeys() const
{
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const QList<Qt::Key> keys = theme ? theme->themeHint(QPlatformTheme::ButtonPressKeys).value<QList<Qt::Key>>()
                                      : QList<Qt::Key>{Qt::Key_Space};
    QVariantList codes;
    for (Qt::Key key : keys)
        codes << static_cast<int>(key);
    return codes;
}

}  // namespace Telk
