#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>

class QLocalSocket;

namespace Telk {

// One running application per user on the desktop. A later start (the
// desktop starts one for every URL of the application's scheme that is
// opened) hands its URLs to the running application through a local socket
// and ends; the running one receives them in `received`.
//
// A start's URLs are acted on by exactly one copy. With its URLs a later
// start leaves a claim, a file beside the socket: the running application
// acts on them only if it removes that file first, and a start that gives
// up waiting removes it itself unless the running application already has
// (then they count as taken). Removing a file succeeds once, so the one
// that removes it decides, whatever the order of the two. A start that
// could leave no claim (its descriptors used up, the directory full or
// read-only) cannot withdraw what it handed over: once it has, it never
// acts on those URLs itself, unless the running application closed the
// connection without taking them.
//
// The socket lives in the user's private runtime directory and only the
// same user may connect, so no other account can take or send URLs.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // How long a later start waits for the running application to take its
    // URLs: a running application still starting, or busy for a moment,
    // takes them once its event loop turns again.
    static constexpr std::chrono::milliseconds kAnswerWait{15000};

    // serverName: a socket name or a full path (tests use a private one).
    explicit SingleInstance(QString serverName, std::chrono::milliseconds answerWait = kAnswerWait,
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's socket path in the runtime directory.
    static QString defaultServerName();

    // Takes the lead or hands over: true when a running application took
    // the URLs, or dropped them as too long (this start then ends); false
    // when this start runs on its own. It then listens for later starts
    // when it is the first, or the running application took nothing as it
    // is ending (also when listening failed, which is logged: the
    // application then simply runs alone); it does not when the running
    // application did not take the URLs within the answer wait (its loop
    // busy): that one runs on, later starts still reach it, and it will not
    // act on these URLs unless this start left them to it (see
    // actsOnItsUrls()).
    bool handOverOrListen(const QStringList& urls);

    // Whether this start acts on the URLs it handed over itself: after
    // handOverOrListen() returned false, true unless they went to a
    // running application that has not answered, without a claim to
    // withdraw them by. That one may still act on them once its loop
    // turns again, so this start runs on its own without them.
    bool actsOnItsUrls() const { return actsOnItsUrls_; }

    bool listening() const { return server_.isListening(); }

    // The application ends (its last window closed, or its event loop
    // ended): it takes no later start any more. Stops listening, and closes
    // each hand-over it has not taken, so that its start runs on its own at
    // once. Later calls do nothing.
    void close();

    // Largest hand-over accepted from one later start.
    static constexpr qint64 kMaxMessageBytes = 64 * 1024;

signals:
    // URLs handed over by a later start, in its order; empty when it only
    // asked the running window to come forward.
    void received(const QStringList& urls);

private:
    enum class HandOver {
        Taken,
        // Nobody listens, or the running application closed the
        // connection without taking the URLs (it is ending).
        NobodyTakes,
        // The running application did not take the URLs in time; this
        // start withdrew them.
        Withdrawn,
        // The running application did not take the URLs in time, and this
        // start left no claim to withdraw them by: they are left to it.
        LeftUnanswered,
    };
    HandOver handOver(const QStringList& urls);
    void acceptConnection();
    // A whole hand-over arrived: taken, unless its start withdrew it.
    void take(QLocalSocket* socket, const QByteArray& data);

    QString serverName_;
    std::chrono::milliseconds answerWait_;
    QLocalServer server_;
    // The socket's full path while listening: the claims lie beside it.
    QString socketPath_;
    bool closed_ = false;
    bool actsOnItsUrls_ = true;
};

}  // namespace Telk
