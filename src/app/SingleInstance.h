#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Telk {

// One running application per user on the desktop. A later start (the
// desktop starts one for every URL of the application's scheme that is
// opened) hands its URLs to the running application through a local socket
// and ends; the running one receives them in `received`.
//
// The socket lives in the user's private runtime directory and only the
// same user may connect, so no other account can take or send URLs.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // serverName: a socket name or a full path (tests use a private one).
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's socket path in the runtime directory.
    static QString defaultServerName();

    // Takes the lead or hands over: true when a running application said it
    // took the URLs, or dropped them as too long (this start then ends);
    // false when this start is the first, or the running application took
    // nothing (it is ending), and now listens for later ones (also when
    // listening failed, which is logged: the application then simply runs
    // alone).
    bool handOverOrListen(const QStringList& urls);

    bool listening() const { return server_.isListening(); }

    // Largest hand-over accepted from one later start.
    static constexpr qint64 kMaxMessageBytes = 64 * 1024;

signals:
    // URLs handed over by a later start, in its order; empty when it only
    // asked the running window to come forward.
    void received(const QStringList& urls);

private:
    bool handOver(const QStringList& urls);
    void acceptConnection();

    QString serverName_;
    QLocalServer server_;
};

}  // namespace Telk
