#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
constexpr int kHandOverMs = 2000;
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
        message += url.toUtf8() + '\n';
    // The running application counts a closed connection as the end.
    socket.write(message);
    if (!message.isEmpty() && !socket.waitForBytesWritten(kHandOverMs)) {
        MzLog("Single instance: the running application did not take the URLs");
        return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverMs);
    return true;
}

void SingleInstance::acceptConnection()
{
    struct Reading {
        QByteArray data;
        bool dropped = false;
    };
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        auto reading = std::make_shared<Reading>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, reading] {
            if (reading->dropped)
                return;
            reading->data += socket->readAll();
            if (reading->data.size() > kMaxMessageBytes) {
                MzLog("Single instance: hand-over too long, dropped");
                reading->dropped = true;
                reading->data.clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, reading] {
            socket->deleteLater();
            if (reading->dropped)
                return;
            reading->data += socket->readAll();
            if (reading->data.size() > kMaxMessageBytes) {
                MzLog("Single instance: hand-over too long, dropped");
                return;
            }
            QStringList urls;
            for (const QByteArray& line : reading->data.split('\n'))
                if (!line.trimmed().isEmpty())
                    urls << QString::fromUtf8(line.trimmed());
            emit received(urls);
        });
    }
}

}  // namespace Telk
