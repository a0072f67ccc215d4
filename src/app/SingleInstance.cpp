#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
constexpr int kHandOverMs = 2000;
// How long a later start waits for the running application to take what it
// handed over: a running application still starting, or busy for a moment,
// takes it once its event loop turns again.
constexpr int kTakenMs = 15000;
// A hand-over is its URLs, each on a line, and an empty line: the running
// application answers it once it has taken them (or dropped them as too
// long). A start of an earlier version sends no empty line; its hand-over
// ends with the connection.
const QByteArray kTaken = QByteArrayLiteral("taken\n");
const QByteArray kDropped = QByteArrayLiteral("dropped\n");

bool wholeHandOver(const QByteArray& data) { return data == "\n" || data.endsWith("\n\n"); }

QStringList urlsOf(const QByteArray& data)
{
    QStringList urls;
    for (const QByteArray& line : data.split('\n'))
        if (!line.trimmed().isEmpty())
            urls << QString::fromUtf8(line.trimmed());
    return urls;
}
}  // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName))
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

SingleInstance::~SingleInstance() { server_.close(); }

QString SingleInstance::defaultServerName()
{
    // The runtime directory belongs to the user alone (mode 0700); without
    // one, the temporary directory with the user's id in the name.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return QStringLiteral("MirazonPro-%1").arg(qEnvironmentVariable("USER"));
    return QDir(dir).filePath(QStringLiteral("MirazonPro.sock"));
}

bool SingleInstance::handOverOrListen(const QStringList& urls)
{
    // Two starts at the same moment must not both decide they are first.
    QLockFile lock(serverName_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(kHandOverMs))
        MzLog("Single instance: no start-up lock; going on");
    if (handOver(urls))
        return true;
    // Nobody answers: what is there is a socket file a crashed run left.
    QLocalServer::removeServer(serverName_);
    if (!server_.listen(serverName_))
        MzLog("Single instance: cannot listen on %s: %s", serverName_.toUtf8().constData(),
              server_.errorString().toUtf8().constData());
    return false;
}

bool SingleInstance::handOver(const QStringList& urls)
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kHandOverMs))
        return false;
    QByteArray message;
    for (const QString& url : urls)
        if (!url.trimmed().isEmpty())
            message += url.toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(kHandOverMs)) {
        MzLog("Single instance: the running application did not take the URLs");
        return false;
    }
    // Handed over only once the running application says it took them: one
    // that is ending closes the connection unread, and this start then runs
    // on its own.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (!answer.contains('\n')) {
        const qint64 left = kTakenMs - waited.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(static_cast<int>(left))) {
            answer += socket.readAll();
            if (answer.contains('\n'))
                break;
            MzLog("Single instance: the running application took nothing; this start runs on its own");
            return false;
        }
        answer += socket.readAll();
    }
    if (answer.startsWith(kDropped))
        MzLog("Single instance: the running application dropped the URLs as too long");
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverMs);
    return true;
}

void SingleInstance::acceptConnection()
{
    struct Reading {
        QByteArray data;
        // Taken or dropped: nothing more is read.
        bool done = false;
    };
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        auto reading = std::make_shared<Reading>();
        // Only while the event loop runs, so that a start never counts on a
        // window that is ending. The answer goes out at once, before the URLs
        // are handed on: one of them may end the run.
        const auto take = [this, socket, reading] {
            reading->done = true;
            socket->write(kTaken);
            socket->flush();
            emit received(urlsOf(reading->data));
        };
        const auto tooLong = [socket, reading] {
            if (reading->data.size() <= kMaxMessageBytes)
                return false;
            MzLog("Single instance: hand-over too long, dropped");
            reading->done = true;
            reading->data.clear();
            socket->write(kDropped);
            socket->flush();
            socket->disconnectFromServer();
            return true;
        };
        connect(socket, &QLocalSocket::readyRead, socket, [socket, reading, take, tooLong] {
            if (reading->done)
                return;
            reading->data += socket->readAll();
            if (!tooLong() && wholeHandOver(reading->data))
                take();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, reading, tooLong] {
            socket->deleteLater();
            if (reading->done)
                return;
            // A start of an earlier version: its hand-over ends here.
            reading->data += socket->readAll();
            if (!tooLong())
                emit received(urlsOf(reading->data));
        });
    }
}

}  // namespace Telk
