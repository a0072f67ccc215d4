#pragma once

// How long the other clients of the text and one-letter servers wait for
// answers that need no motor controller, measured as a client sees them.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/fakes/LoopbackClient.h"

namespace Telk::Test {

// Each round asks anew over a fresh connection: "ServerVersion" over TCP
// and over UDP, and the one-letter version. The slowest answer, or nothing
// when one did not come right.
inline std::optional<std::chrono::milliseconds> slowestPlainAnswer(std::uint16_t textPort, std::uint16_t letterPort,
                                                                   int rounds)
{
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds slowest{0};
    const auto timed = [&](const std::function<bool()>& ask) {
        const Clock::time_point start = Clock::now();
        const bool right = ask();
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
        return right;
    };
    for (int i = 0; i < rounds; ++i) {
        TcpClient text(textPort);
        UdpClient datagrams(textPort);
        TcpClient letters(letterPort);
        const bool right = timed([&] {
            text.send("ServerVersion");
            return text.receiveOnce() == "Ok,ServerVersion,2,4,18";
        }) && timed([&] { return datagrams.request("ServerVersion") == "Ok,ServerVersion,2,4,18"; })
                           && timed([&] {
                                  letters.send("V");
                                  return letters.receiveOnce() == std::string("\x02\x04\x12#");
                              });
        if (!right)
            return std::nullopt;
    }
    return slowest;
}

}  // namespace Telk::Test
