/*
 * Serves canned answers to the download tests over a loopback TCP server. Each new socket is
 * parented to the server and passed to onReadyRead, which buffers until the blank line that ends
 * the headers. It then takes the path from the request line, records it, and replies with the
 * route stored for it or a 404. A reply can be delayed by a timer, and a QPointer skips it if the
 * socket has gone by then. Routes must be set before the request arrives.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A minimal HTTP/1.1 server on 127.0.0.1 (a port the system picks) for the
// download tests. Each path answers with its route; unknown paths get 404.
// A stalled route sends the headers and part of the body, then nothing.
class LocalHttpServer : public QObject {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        bool stall = false;
    };

    LocalHttpServer()
    {
        // Port 0 lets the system choose; listening() tells whether the bind worked.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Parented to the server, so open sockets go away with it.
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            }
        });
    }

    bool listening() const { return server_.isListening(); }
    void route(const QByteArray& path, const Route& r) { routes_[path] = r; }
    // Uses the port bound by the listen call.
    QString url(const QByteArray& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString::fromLatin1(path));
    }

    // Request targets, in order of arrival, as written in the request line.
    QList<QByteArray> requestedPaths;

private:
    void onReadyRead(QTcpSocket* socket)
    {
        // Bytes collect per socket across reads until the headers are complete; any body is
        // ignored.
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        // The buffer is dropped once a request is taken.
        buffers_.remove(socket);
        // "GET /a HTTP/1.1" splits on spaces into three parts, and the second is the path; a
        // request line with no second part answers for "/".
        const QByteArray path = requestLine.size() > 1 ? requestLine[1] : QByteArray("/");
        requestedPaths.append(path);
        Route r;
        if (routes_.contains(path))
            r = routes_.value(path);
        else
            r = Route{404, "not found", 0, false};
        // The reply may run after a delay, when the socket may already be deleted.
        QPointer<QTcpSocket> guard(socket);
        auto respond = [guard, r] {
            if (!guard)
                return;
            const QByteArray reason = r.status == 200 ? "OK" : r.status == 404 ? "Not Found" : "Error";
            QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " " + reason + "\r\n";
            if (r.stall) {
                // A stall promises 1000 more bytes than it sends and never closes, so the client
                // waits on a body that never completes.
                head += "Content-Length: " + QByteArray::number(r.body.size() + 1000) + "\r\n\r\n";
                guard->write(head + r.body);
                guard->flush();
                return;  // the rest never comes
            }
            // Otherwise the exact length is announced and the connection closed after the body.
            head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n";
            guard->write(head + r.body);
            guard->flush();
            guard->disconnectFromHost();
        };
        // The timer is owned by the server, so it is dropped along with the server.
        if (r.delayMs > 0)
            QTimer::singleShot(r.delayMs, this, respond);
        else
            respond();
    }

    QTcpServer server_;
    QMap<QByteArray, Route> routes_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};
