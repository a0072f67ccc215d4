#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <chrono>
#include <functional>

namespace Telk {

// The object behind the Connect button and the connect pop-up
// ("inj_iConnectable"): runs one connect or disconnect session at a time and
// reports its progress as a busy flag and two texts (untranslated English,
// shown through the translation context "mount").
class IConnectable : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString statusDetailText READ statusDetailText NOTIFY statusChanged)
    Q_PROPERTY(QVariant devicesList READ devicesList NOTIFY devicesListChanged)
    Q_PROPERTY(QString nextActionText READ nextActionText NOTIFY statusChanged)
    Q_PROPERTY(bool disconnecting READ disconnecting NOTIFY statusChanged)
    Q_PROPERTY(bool timeoutIsDisconnect READ getTimeoutIsDisconnect CONSTANT)
public:
    using QObject::QObject;
    ~IConnectable() override = default;

    virtual bool busy() = 0;
    virtual QString statusText() = 0;
    virtual QString statusDetailText() = 0;
    virtual QVariant devicesList() = 0;
    // "Disconnect" while a mount is connected, else "Connect".
    virtual QString nextActionText() = 0;
    // A Disconnect lets the mount go: the mount has left the pages, and the
    // session ends ("Disconnected") once it is let go.
    virtual bool disconnecting() = 0;
    // Whether a link that stops answering ends the session.
    virtual bool getTimeoutIsDisconnect() = 0;
    virtual void setTimeoutIsDisconnect(bool on) = 0;
    // Opens a session (the pop-up) and reports whether it ended with a
    // connected mount; true at once when one is connected already.
    virtual void startConnectSession(std::function<void(bool)> handler) = 0;
    Q_INVOKABLE virtual void startSession() = 0;
    Q_INVOKABLE virtual void startNextAction() = 0;
    Q_INVOKABLE virtual void selectDevice(int deviceIndex) = 0;
    // Closes the session: an attempt still running is abandoned.
    Q_INVOKABLE virtual void cancelSession() = 0;
    // The run ends (its windows are closed): a connect under way is
    // cancelled (nothing of it is published, nor takes over the stored
    // data), and a connected mount, or one a Disconnect is letting go,
    // first ends what only the application would end (see IMount::letGo).
    // Returns once the controller took it, or after a short bound, and what
    // still exchanges on the link then ended and its threads with it
    // (IMount::endExchanges), and a link being let go on a thread of its
    // own is gone, all by `until`, the end's bound (what is left of it,
    // never a fresh one). On the main thread, before anything is let go.
    virtual void letGoAtEnd(std::chrono::steady_clock::time_point until) = 0;
    // The same with the whole of the end's bound from now.
    void letGoAtEnd() { letGoAtEnd(std::chrono::steady_clock::now() + kLongestLetGoBound); }
    // A write to the mount's Wi-Fi module is about to move the link (the
    // module leaves the network the link runs on, and the link may be gone
    // after it): the connected mount ends what only the application would
    // end while the link still carries it, as a Disconnect does; a
    // Disconnect's let-go under way is waited for. Returns once the
    // controller took it, or after the bound. The session ends through the
    // Disconnect once the write told the link moved. Never on the pages'
    // thread: it waits for the controller.
    virtual void letGoBeforeLinkMoves() = 0;

    // How long letting go of the mount (its end, a Disconnect, a Wi-Fi
    // write that moves the link) waits at most, the end's bound too.
    static constexpr std::chrono::milliseconds kLongestLetGoBound{10000};

    // What the window keeps up once a Disconnect ended without the
    // controller taking the stop (translation context "mount").
    static const char* const kStopNotConfirmed;

signals:
    void statusChanged();
    void devicesListChanged();
    void sessionStarted();
    void sessionDone();
    // A Disconnect ended without the controller confirming that what only
    // the application would end was ended (it fell silent): the mount may
    // still be moving. Not told for a controller already lost, whose own
    // message says what it may still do. On the session's thread.
    void stopNotConfirmed();
    // A connect under way found the controller lost (its line hung up, it
    // fell silent or restarted) and ended: nothing was published, and this
    // is what the user is to be told, a source text of the translation
    // context "mount" that says what the telescope may still do. Told once
    // an attempt, instead of a failure's own words. On any thread.
    void controllerLostOnConnect(QString message);
};

}  // namespace Telk
