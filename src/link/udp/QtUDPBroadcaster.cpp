/*
 * Sends datagrams to local broadcast addresses and gathers replies by polling QUdpSocket objects.
 * broadcastLoop binds one socket per address pair, then repeats three steps: send, ask the stop
 * rule, and drain replies. broadcast builds on it with a three-pass stop rule and a handler that
 * collects the replies. localIpList and broadcastInfoText read the live interfaces directly rather
 * than addresses_.
 */
#include "link/udp/QtUDPBroadcaster.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <memory>
#include <thread>

#include "core/log/MzLog.h"

namespace Telk {

// The address source is called at the start of each loop, so every loop sees the interfaces of
// that moment.
QtUDPBroadcaster::QtUDPBroadcaster() : QtUDPBroadcaster([] { return getLocalBroadcastAddrs(nullptr); }, kMountPort) {}

QtUDPBroadcaster::QtUDPBroadcaster(AddressSource addresses, std::uint16_t broadcastPort)
    : addresses_(std::move(addresses)), broadcastPort_(broadcastPort)
{
}

std::list<UDPBroadcasterResult> QtUDPBroadcaster::broadcast(const CBytes& message)
{
    std::list<UDPBroadcasterResult> results;
    // Trace: after each send the rule sleeps 200 ms. It returns false as pass goes from 1 to 2 and
    // from 2 to 3, then true on the third call. The message therefore goes out three times, with
    // replies drained after the first two sends.
    int pass = 1;
    broadcastLoop(
        broadcastPort_, {message},
        [&pass] {
            std::this_thread::sleep_for(kSendInterval);
            if (pass <= 2) {
                ++pass;
                return false;
            }
            return true;
        },
        [&results](const UDPBroadcasterResult& r) {
            results.push_back(r);
            // The handler's result is not used by broadcastLoop.
            return false;
        });
    return results;
}

void QtUDPBroadcaster::broadcastLoop(std::uint16_t port, const std::list<CBytes>& messages, StopRule stop,
                                     ReplyHandler onReply)
{
    struct Bound {
        QHostAddress local;
        QHostAddress broadcast;
        std::unique_ptr<QUdpSocket> socket;
    };
    std::vector<Bound> sockets;
    for (const auto& [local, bc] : addresses_()) {
        auto socket = std::make_unique<QUdpSocket>();
        // Port 0 lets the system pick the local port; a pair whose address cannot be bound gets no
        // socket and no message.
        if (socket->bind(local, 0))
            sockets.push_back({local, bc, std::move(socket)});
    }

    for (;;) {
        for (Bound& b : sockets) {
            for (const CBytes& m : messages) {
                const qint64 written =
                    b.socket->writeDatagram(reinterpret_cast<const char*>(m.data()), static_cast<qint64>(m.size()),
                                            b.broadcast, port);
                // A short or failed write is logged, and the loop goes on with the other messages
                // and sockets.
                if (written != static_cast<qint64>(m.size()))
                    MzLog("QtUDPBroadcaster: failed to write to %s", b.broadcast.toString().toStdString().c_str());
            }
        }
        // The stop rule is asked between sending and reading, so a wait inside it gives replies
        // time to arrive.
        if (stop())
            break;
        for (Bound& b : sockets) {
            while (b.socket->hasPendingDatagrams()) {
                const QNetworkDatagram d = b.socket->receiveDatagram();
                // A failed receive may leave the datagram queued: leave this
                // socket for the next pass rather than spin on it.
                if (!d.isValid())
                    break;
                // A datagram with no sender address is dropped.
                if (d.senderAddress().isNull())
                    continue;
                const QByteArray bytes = d.data();
                // Fields: the local address that received the reply, the sender, the broadcast
                // address sent to, and the payload.
                onReply(UDPBroadcasterResult{b.local.toString().toStdString(), d.senderAddress().toString().toStdString(),
                                             b.broadcast.toString().toStdString(),
                                             CBytes(bytes.constData(), static_cast<unsigned long>(bytes.size()))});
            }
        }
    }
    for (Bound& b : sockets)
        b.socket->close();
}

std::string QtUDPBroadcaster::broadcastInfoText()
{
    std::string text;
    // getLocalBroadcastAddrs writes its account within the capacity reserved here, as its
    // declaration states.
    text.reserve(5000);
    getLocalBroadcastAddrs(&text);
    return text;
}

std::vector<std::string> QtUDPBroadcaster::localIpList()
{
    std::vector<std::string> out;
    // One address per pair, so an interface with two usable IPv4 entries appears twice.
    for (const auto& pair : getLocalBroadcastAddrs(nullptr))
        out.push_back(pair.first.toString().toStdString());
    return out;
}

}  // namespace Telk
