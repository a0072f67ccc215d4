/*
 * A test client for the planetarium's telescope protocol over a loopback TCP connection.
 * gotoMessage builds Go-To requests and nextPosition parses position messages. toWire and fromWire
 * convert between radians and the wire angle, and put and get handle the little-endian byte order.
 * Incoming bytes collect in buffer_, so a message split over several reads, or several messages in
 * one read, both come out whole.
 */
#pragma once

// A client of the planetarium program's telescope protocol, written from
// its published message layout (little-endian fields; angles as signed
// 32-bit counts of a quarter turn / 2^30): Go-To requests of 20 bytes out,
// position messages of 24 bytes in.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "net/fakes/LoopbackClient.h"

namespace Telk::Test {

class StellariumClient {
public:
    struct Position {
        std::int64_t timeMs;
        double raRad;
        double decRad;
        std::int32_t status;
        std::string raw;
    };

    explicit StellariumClient(std::uint16_t port) : tcp_(port) {}
    bool connected() const { return tcp_.connected(); }

    // Wraps the angle into [-π, π) and then scales it so that π/2 becomes 2^30. For example, π/2
    // gives 1073741824, and 3π/2 wraps to -π/2 and gives -1073741824.
    static std::int32_t toWire(double rad)
    {
        double r = std::fmod(rad, 2 * M_PI);
        if (r >= M_PI)
            r -= 2 * M_PI;
        if (r < -M_PI)
            r += 2 * M_PI;
        return static_cast<std::int32_t>(static_cast<std::int64_t>(std::llround(r / (M_PI / 2) * 1073741824.0)));
    }
    static double fromWire(std::int32_t v) { return v / 1073741824.0 * (M_PI / 2); }

    // Lays out length at offset 0, type at 2, eight zero bytes at 4, RA at 12 and Dec at 16.
    // Passing another length or type yields a malformed header.
    static std::string gotoMessage(double raRad, double decRad, std::uint16_t length = 20, std::uint16_t type = 0)
    {
        std::string m;
        put(m, length, 2);
        put(m, type, 2);
        put(m, 0, 8);
        put(m, static_cast<std::uint32_t>(toWire(raRad)), 4);
        put(m, static_cast<std::uint32_t>(toWire(decRad)), 4);
        return m;
    }
    bool sendGoto(double raRad, double decRad) { return tcp_.send(gotoMessage(raRad, decRad)); }
    bool send(const std::string& bytes) { return tcp_.send(bytes); }

    // The next position message, or nothing within timeoutMs.
    std::optional<Position> nextPosition(int timeoutMs = 3000)
    {
        while (buffer_.size() < 24) {
            const std::string more = tcp_.receive(timeoutMs, 0);
            if (more.empty())
                return std::nullopt;
            buffer_ += more;
        }
        const std::string raw = buffer_.substr(0, 24);
        buffer_.erase(0, 24);
        if (get(raw, 0, 2) != 24 || get(raw, 2, 2) != 0)
            return std::nullopt;
        return Position{static_cast<std::int64_t>(get(raw, 4, 8)),
                        fromWire(static_cast<std::int32_t>(get(raw, 12, 4))),
                        fromWire(static_cast<std::int32_t>(get(raw, 16, 4))),
                        static_cast<std::int32_t>(get(raw, 20, 4)), raw};
    }

private:
    static void put(std::string& m, std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    // Reads from the last byte back to the first, so the first byte ends up least significant.
    static std::uint64_t get(const std::string& m, std::size_t at, int n)
    {
        std::uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(m[at + i]);
        return v;
    }

    TcpClient tcp_;
    std::string buffer_;
};

}  // namespace Telk::Test
