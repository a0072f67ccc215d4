#pragma once

#include "common/LogCapture.h"
#include "common/MemoryKVStore.h"

// Helpers for tests of the mount link and of what sits on it: an in-memory
// settings store that counts writes, a log capture, and the converser
// stacks over the fake controllers.

#include <QJsonObject>
#include <QJsonValue>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/settings/IKVStore.h"
#include "core/log/MzLog.h"
#include "core/threads/NullCancellable.h"
#include "link/connect/ConnectionSettings.h"
#include "link/fakes/FakeController.h"
#include "link/serial/QtSerialPort.h"
#include "link/converse/SLConverser.h"
#include "link/ble/BLEAvailability.h"
#include "link/converse/TelkConverser.h"
#include "link/device/TelkDevice.h"
#include "link/serial/TelkSerialPortConverser.h"
#include "link/udp/UDPConverser.h"
#include "link/udp/UnixUDP.h"

namespace Telk::Test {

using ::MemoryKVStore;

// Connection settings with a short read time-out and the given retries.
inline std::shared_ptr<ConnectionSettings> makeSettings(unsigned readTimeoutMs, unsigned retries)
{
    // No Bluetooth LE in these runs; the settings ask when they read type().
    recordITelkBLEImpl(false);
    auto s = std::make_shared<ConnectionSettings>(std::make_shared<MemoryKVStore>());
    s->setReadTimeoutMs_other(readTimeoutMs);
    s->setMaxRetryCount(retries);
    return s;
}

// The chain a device factory builds, over either transport.
struct LinkStack {
    std::shared_ptr<IConverser> transport;
    std::shared_ptr<SLConverser> sl;
    std::shared_ptr<TelkConverser> telk;
    std::shared_ptr<TelkDevice> device;
};

inline LinkStack stackOver(std::shared_ptr<IConverser> transport)
{
    LinkStack s;
    s.transport = std::move(transport);
    s.sl = std::make_shared<SLConverser>(s.transport);
    s.telk = std::make_shared<TelkConverser>(s.sl);
    s.device = std::make_shared<TelkDevice>(s.telk);
    return s;
}

inline LinkStack makeUdpStack(const FakeUdpController& fake, std::shared_ptr<IConnectionSettings> settings,
                              std::shared_ptr<ICancellable> token = std::make_shared<NullCancellable>())
{
    auto udp = std::make_shared<UnixUDP>("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, fake.port(),
                                         static_cast<unsigned>(settings->readTimeoutMs_other()));
    return stackOver(std::make_shared<UDPConverser>(udp, settings, std::move(token)));
}

// How long `exchange` takes, in milliseconds.
template <typename F>
long long elapsedMs(F&& exchange)
{
    const auto t0 = std::chrono::steady_clock::now();
    exchange();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
}

// A peer that never answers costs the whole read time-out on every attempt,
// the first and each retry, and nothing like one attempt more.
inline void expectEveryAttemptWaited(long long elapsed, unsigned readTimeoutMs, unsigned retries)
{
    const long long attempts = retries + 1;
    const long long waited = attempts * readTimeoutMs;
    // The waits are counted in whole milliseconds, rounded down: an attempt
    // may end a few milliseconds short.
    EXPECT_GE(elapsed, waited - 5 * attempts) << attempts << " attempts of " << readTimeoutMs << " ms";
    EXPECT_LT(elapsed, waited + readTimeoutMs) << attempts << " attempts of " << readTimeoutMs << " ms";
}

// The port is opened here (the connection helper's job in the application).
inline LinkStack makeSerialStack(const FakePtyController& fake, std::shared_ptr<IConnectionSettings> settings,
                                 std::shared_ptr<ISerialPort>* portOut = nullptr,
                                 std::shared_ptr<ICancellable> token = std::make_shared<NullCancellable>())
{
    auto port = makeISerialPort(fake.slavePath());
    port->open();
    // Every exchange on a port that did not open would end at once, as on a
    // line nobody answers: told here as what it is.
    EXPECT_TRUE(port->valid()) << "the serial port on " << fake.slavePath() << " did not open";
    port->setBaudRate(115200);
    if (portOut)
        *portOut = port;
    return stackOver(TelkSerialPortConverser::make(settings, port, std::move(token)));
}

}  // namespace Telk::Test
