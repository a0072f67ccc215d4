#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "common/WaitUntil.h"
#include "link/serial/ISerialPort.h"
#include "link/serial/PortThreadRelease.h"

namespace Telk::Test {

// A serial port that is never opened (every call fails, as on a closed
// port) and whose destruction, the closing of its device, is slow: it
// lasts `closing`, or until the test tells it that the end it waits for
// has returned. What it saw is kept in its record, which outlives it.
class SlowClosingSerialPort : public ISerialPort {
public:
    struct Record {
        // Set by the test once the end has returned.
        std::atomic<bool> endReturned{false};
        std::atomic<bool> closing{false};
        std::atomic<bool> closed{false};
        // Whether the end had returned before the port was closed.
        std::atomic<bool> closedAfterTheEnd{false};
    };

    SlowClosingSerialPort(std::shared_ptr<Record> record, std::chrono::milliseconds closing)
        : record_(std::move(record)), closing_(closing)
    {
    }
    ~SlowClosingSerialPort() override
    {
        record_->closing = true;
        const auto until = std::chrono::steady_clock::now() + closing_;
        while (!record_->endReturned && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        record_->closedAfterTheEnd = record_->endReturned.load();
        record_->closed = true;
    }

    // A port of the link let go on its port's own thread, as a listener of
    // its line's hang-up does there: handed to a thread of its own, where it
    // closes. Returns once its closing has begun there (or the wait's
    // bound passed: `closing` tells).
    static std::shared_ptr<Record> letGoOnItsPortsThread(std::chrono::milliseconds closing)
    {
        auto record = std::make_shared<Record>();
        std::shared_ptr<ISerialPort> port = std::make_shared<SlowClosingSerialPort>(record, closing);
        port = PortThreadRelease::wrap(std::move(port));
        std::thread([port = std::move(port)]() mutable {
            PortThreadRelease::markPortThread();
            port.reset();
        }).join();
        pollUntil([&record] { return record->closing.load(); });
        return record;
    }

    void open() override {}
    bool valid() override { return false; }
    bool write(const CBytes&) override { return false; }
    bool readByte(unsigned, char&) override { return false; }
    void clearReadBuffer() override {}
    bool setBaudRate(unsigned) override { return false; }
    bool setRTS(bool) override { return false; }
    bool isCTSSet(bool&) override { return false; }
    bool hungUp() override { return false; }

private:
    std::shared_ptr<Record> record_;
    std::chrono::milliseconds closing_;
};

}  // namespace Telk::Test
