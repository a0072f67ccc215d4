#pragma once

// Mounts that answer the version inquiry on loopback UDP, for tests of
// discovery: each listens on its own 127.x.y.z address, all on one port the
// system picks, so that a broadcaster aimed at those addresses reaches them
// as a real broadcast would reach mounts on a network. Nothing here sends
// anywhere but to the loopback sender of a frame.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Telk::Test {

class LoopbackMount {
public:
    LoopbackMount(std::string address, std::uint16_t port);
    ~LoopbackMount();
    LoopbackMount(const LoopbackMount&) = delete;
    LoopbackMount& operator=(const LoopbackMount&) = delete;

    bool bound() const { return fd_ >= 0; }
    std::uint16_t port() const { return port_; }
    const std::string& address() const { return address_; }

    // The six digits after "=" in the reply to "e"; the third byte is the
    // model code. Empty: never answer anything.
    void setVersion(const std::string& digits);
    // Every frame received, without the carriage return.
    std::vector<std::string> frames() const;

    // Mounts on the given loopback addresses, all on one free port.
    static std::vector<std::unique_ptr<LoopbackMount>> onAddresses(const std::vector<std::string>& addresses);

private:
    void run();

    std::string address_;
    std::uint16_t port_ = 0;
    int fd_ = -1;
    int wake_[2] = {-1, -1};
    mutable std::mutex m_;
    std::string version_ = "032710";
    std::vector<std::string> frames_;
    std::thread thread_;
};

}  // namespace Telk::Test
