#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QVariant>
#include <QVariantList>

class QWindow;

namespace Telk {

// Tells when one of the application's windows loses the keyboard, however
// briefly ("inj_keyboardLossWatch"). A key released while another window
// has the keyboard is never told to the window that saw it pressed, and on
// X11 the platform tells that window its deactivation only once the focus
// has stayed away for a moment (about 100 ms), and nothing at all when it
// comes back sooner: a prompt or notification that takes the keys for
// 50 ms while an arrow is let go would leave the slew pad holding it. This
// reads the window system's own focus-out events, as they arrive. Where
// the platform tells every loss as a deactivation, it tells nothing more.
// It also tells whether a key is held down at the moment, where the window
// system can say: an X11 server with key auto-repeat on sends a held key's
// repeats as a release and a press, and the platform marks them as repeats
// only when it has read the press by the time it hands over the release; a
// busy server or application may hand over the press too late for that.
// Made on the main thread after the application object; installs itself
// on the application's events while it lives.
class KeyboardLossWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
    // The keys that press a framed button, as the platform's theme has Qt
    // Quick's buttons take them, as key codes: Space, with Enter and Return
    // on some desktops. A page that takes such a key from a button before
    // the button sees it reads them here.
    Q_PROPERTY(QVariantList buttonPressKeys READ buttonPressKeys CONSTANT)
public:
    explicit KeyboardLossWatch(QObject* parent = nullptr);
    ~KeyboardLossWatch() override;
    KeyboardLossWatch(const KeyboardLossWatch&) = delete;
    KeyboardLossWatch& operator=(const KeyboardLossWatch&) = delete;

    // Reads every native event; passes them all on.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Whether the key with this native scan code (a key event's, the X11
    // key code) is held down now, as the window system says; nothing (an
    // invalid value, `undefined` in QML) where it cannot say: another
    // platform, or a key event made by the application (scan code 0).
    Q_INVOKABLE QVariant isKeyDown(quint32 nativeScanCode) const;

    QVariantList buttonPressKeys() const;

signals:
    // The window lost the keyboard: what its keys held is let go, their
    // releases may go elsewhere.
    void keyboardLost(QWindow* window);
};

}  // namespace Telk
