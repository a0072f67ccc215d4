#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <memory>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
constexpr int kHandOverMs = 2000;
// A hand-over is its claim's line ("#" and the claim's name), then its
// URLs, each on a line, and an empty line: the running application answers
// it once it has taken them (or dropped them as too long). A start of an
// earlier version sends no claim, and maybe no empty line either: its
// hand-over then ends with the connection.
const QByteArray kTaken = QByteArrayLiteral("taken\n");
const QByteArray kDropped = QByteArrayLiteral("dropped\n");
constexpr char kClaimMark = '#';
constexpr int kLongestClaimName = 64;

bool wholeHandOver(const QByteArray& data) { return data == "\n" || data.endsWith("\n\n"); }

// The claim's name a hand-over names, or an empty one.
QByteArray claimOf(const QByteArray& data)
{
    if (!data.startsWith(kClaimMark))
        return {};
    return data.mid(1, data.indexOf('\n') - 1);
}

bool wellFormedClaim(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > kLongestClaimName)
        return false;
    for (const char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-'))
            return false;
    return true;
}

// Beside the socket: the socket's directory is the user's alone.
QString claimPath(const QString& socketPath, const QByteArray& name)
{
    return socketPath + QStringLiteral(".take-") + QString::fromLatin1(name);
}

QStringList urlsOf(const QByteArray& data)
{
    QStringList urls;
    QList<QByteArray> lines = data.split('\n');
    if (data.startsWith(kClaimMark))
        lines.removeFirst();
    for (const QByteArray& line : lines)
        if (!line.trimmed().isEmpty())
            urls << QString::fromUtf8(line.trimmed());
    return urls;
}
}  // namespace

SingleInstance::SingleInstance(QString serverName, std::chrono::milliseconds answerWait, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)), answerWait_(answerWait)
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

SingleInstance::~SingleInstance() { close(); }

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
    switch (handOver(urls)) {
    case HandOver::Taken:
        return true;
    case HandOver::LeftUnanswered:
        actsOnItsUrls_ = false;
        [[fallthrough]];
    case HandOver::Withdrawn:
        // The running application keeps its socket: taken over, it would
        // hear no later start, and its end would remove this one's socket.
        return false;
    case HandOver::NobodyTakes:
        break;
    }
    // Nobody answers: what is there is a socket file a crashed run left.
    QLocalServer::removeServer(serverName_);
    if (!server_.listen(serverName_))
        MzLog("Single instance: cannot listen on %s: %s", serverName_.toUtf8().constData(),
              server_.errorString().toUtf8().constData());
    socketPath_ = server_.fullServerName();
    return false;
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList& urls)
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kHandOverMs))
        return HandOver::NobodyTakes;

    const QByteArray name = QByteArray::number(QCoreApplication::applicationPid()) + '-'
                            + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    const QString claim = claimPath(socket.fullServerName(), name);
    QFile claimFile(claim);
    const bool claimed = claimFile.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    claimFile.close();
    if (!claimed)
        MzLog("Single instance: cannot leave a claim beside the socket: %s; the URLs go without one",
              claimFile.errorString().toUtf8().constData());
    QByteArray message;
    if (claimed)
        message += kClaimMark + name + '\n';
    for (const QString& url : urls)
        if (!url.trimmed().isEmpty())
            message += url.toUtf8() + '\n';
    message += '\n';

    // No answer came: the URLs were taken if the running application
    // removed the claim (its answer was late, or lost with the connection);
    // otherwise this start withdraws them by removing it. Without a claim
    // nothing withdraws them while the connection is open: the running
    // application takes them once its loop turns (also when this start has
    // closed its side), so they are left to it.
    const auto unanswered = [&] {
        if (claimed && !QFile::remove(claim))
            return HandOver::Taken;
        if (socket.state() == QLocalSocket::ConnectedState) {
            if (!claimed) {
                MzLog("Single instance: the running application did not take the URLs in time, and without a "
                      "claim they cannot be withdrawn: left to it; this start runs on its own without them");
                return HandOver::LeftUnanswered;
            }
            MzLog("Single instance: the running application did not take the URLs in time; this start runs on "
                  "its own");
            return HandOver::Withdrawn;
        }
        MzLog("Single instance: the running application took nothing; this start runs on its own");
        return HandOver::NobodyTakes;
    };
    socket.write(message);
    if (!socket.waitForBytesWritten(kHandOverMs))
        return unanswered();
    // An application that is ending closes the connection unread.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (!answer.contains('\n')) {
        const qint64 left = answerWait_.count() - waited.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(static_cast<int>(left))) {
            answer += socket.readAll();
            if (answer.contains('\n'))
                break;
            return unanswered();
        }
        answer += socket.readAll();
    }
    // Answered: what the running application left of the claim (it drops
    // an overlong hand-over without taking it) goes.
    if (claimed)
        QFile::remove(claim);
    if (answer.startsWith(kDropped))
        MzLog("Single instance: the running application dropped the URLs as too long");
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverMs);
    return HandOver::Taken;
}

void SingleInstance::close()
{
    if (closed_)
        return;
    closed_ = true;
    server_.close();
    // A connection still open holds a hand-over not taken (one answered is
    // closing already): its start, closed out, runs on its own.
    for (QLocalSocket* socket : server_.findChildren<QLocalSocket*>(QString(), Qt::FindDirectChildrenOnly))
        if (socket->state() == QLocalSocket::ConnectedState)
            socket->abort();
}

void SingleInstance::take(QLocalSocket* socket, const QByteArray& data)
{
    // A start that gave up waiting has removed its claim: it acts on its
    // URLs itself.
    const QByteArray claim = claimOf(data);
    if (data.startsWith(kClaimMark) && (!wellFormedClaim(claim) || !QFile::remove(claimPath(socketPath_, claim)))) {
        MzLog("Single instance: a later start withdrew its URLs before they were taken; left to it");
        socket->disconnectFromServer();
        return;
    }
    // The answer goes out at once, before the URLs are handed on: one of
    // them may end the run.
    socket->write(kTaken);
    socket->flush();
    socket->disconnectFromServer();
    emit received(urlsOf(data));
}

void SingleInstance::acceptConnection()
{
    struct Reading {
        QByteArray data;
        // Taken, withdrawn or dropped: nothing more is read.
        bool done = false;
    };
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        auto reading = std::make_shared<Reading>();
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
        // Only while the application runs (see close()), so that a start
        // never counts on a window that has closed.
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, reading, tooLong] {
            if (reading->done)
                return;
            reading->data += socket->readAll();
            if (tooLong() || !wholeHandOver(reading->data))
                return;
            reading->done = true;
            take(socket, reading->data);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, reading, tooLong] {
            socket->deleteLater();
            if (reading->done || closed_)
                return;
            // A start of an earlier version: its hand-over ends here. One
            // with a claim that ends before its empty line was cut short.
            reading->data += socket->readAll();
            if (!tooLong() && !reading->data.startsWith(kClaimMark))
                emit received(urlsOf(reading->data));
        });
    }
}

}  // namespace Telk
