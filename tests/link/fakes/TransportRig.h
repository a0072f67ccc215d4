#pragma once

// The fake controller over UDP, on a serial line (a pseudo-terminal) or
// behind the Bluetooth LE transport, and the link's stack over it, for
// tests that run the same exchanges over each link.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "core/threads/ControlledCancellable.h"
#include "core/threads/TCCancellable.h"
#include "link/ble/BLETelkConverser.h"
#include "link/fakes/FakeBleStreamController.h"
#include "link/fakes/LinkTestUtil.h"

namespace Telk::Test {

enum class Transport { Udp, Serial, Bluetooth };

inline const char* transportName(Transport t)
{
    switch (t) {
    case Transport::Udp:
        return "UDP";
    case Transport::Serial:
        return "serial";
    case Transport::Bluetooth:
        return "BluetoothLE";
    }
    return "?";
}

// Every exchange waits `replyMs` for its reply and is sent three times in
// all. The link's cancellation is the calling thread's token where a test
// installs one (threads), else the rig's own (token).
struct TransportRig {
    // The bound of a wait for exchanges that must end: a fault shows as a
    // failure, not as a test that never ends.
    static constexpr std::chrono::seconds kEnds{60};

    TransportRig(Transport transport, unsigned replyMs)
    {
        auto settings = makeSettings(replyMs, 2);
        switch (transport) {
        case Transport::Udp:
            udp = std::make_unique<FakeUdpController>();
            fake = udp.get();
            stack = makeUdpStack(*udp, settings, threads);
            break;
        case Transport::Serial:
            pty = std::make_unique<FakePtyController>();
            fake = pty.get();
            stack = makeSerialStack(*pty, settings, nullptr, threads);
            repliesSent = [p = pty.get()] { return p->repliesSent(); };
            break;
        case Transport::Bluetooth:
            ble = std::make_shared<FakeBleStreamController>(std::chrono::milliseconds(replyMs));
            fake = ble.get();
            stack = stackOver(std::make_shared<BLETelkConverser>(ble, settings, threads));
            repliesSent = [b = ble.get()] { return b->repliesSent(); };
            break;
        }
    }

    // Exchanges on threads of their own; all must end within the bound, or
    // the link is cancelled (so that they do) and the test fails.
    template <typename F>
    std::future<CmdResp<CBytes>> start(F exchange)
    {
        return std::async(std::launch::async, std::move(exchange));
    }
    CmdResp<CBytes> ended(std::future<CmdResp<CBytes>>& f)
    {
        if (f.wait_for(kEnds) != std::future_status::ready) {
            ADD_FAILURE() << "an exchange never ended";
            token->cancel();
        }
        return f.get();
    }

    std::shared_ptr<ControlledCancellable> token = std::make_shared<ControlledCancellable>();
    std::shared_ptr<TCCancellable> threads = std::make_shared<TCCancellable>(token);
    std::unique_ptr<FakeUdpController> udp;
    std::unique_ptr<FakePtyController> pty;
    std::shared_ptr<FakeBleStreamController> ble;
    FakeMotorController* fake = nullptr;
    // Replies the controller has put on the line so far (byte streams).
    std::function<int()> repliesSent;
    LinkStack stack;
};

}  // namespace Telk::Test
