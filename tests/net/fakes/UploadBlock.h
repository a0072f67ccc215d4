/*
 * Holds each field of a trail-point upload block with a default, which tests override one at a
 * time to build valid or malformed blocks. bytes() writes the fields in declaration order,
 * little-endian. The fixed part comes to 164 bytes: an 11-byte tag, a 128-byte name, the year,
 * five one-byte time fields, milliseconds, interval, count, kind and extension length. The
 * extension follows, and then 16 bytes per point.
 */
#pragma once

// Builds trail-point upload blocks for the tests, field by field.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace Telk::Test {

struct UploadBlock {
    // The explicit length of 10 plus the appended zero makes the tag 11 bytes.
    std::string tag = std::string("Mirazon1.0", 10) + '\0';
    std::string name = "ISS";  // padded with zero bytes to 128
    std::uint16_t year = 2024;
    std::uint8_t month = 3, day = 20, hour = 12, minute = 0, second = 0;
    std::uint16_t millis = 500;
    std::uint32_t intervalUs = 1000000;
    // Empty: the number of points.
    std::int64_t declaredCount = -1;
    std::uint32_t kind = 0;
    std::string extension;
    std::vector<std::pair<double, double>> points;

    std::string bytes() const
    {
        std::string b = tag;
        std::string n = name;
        // resize also cuts longer names down to 128 bytes.
        n.resize(128, '\0');
        b += n;
        le(b, year, 2);
        b += char(month);
        b += char(day);
        b += char(hour);
        b += char(minute);
        b += char(second);
        le(b, millis, 2);
        le(b, intervalUs, 4);
        le(b, declaredCount >= 0 ? std::uint32_t(declaredCount) : std::uint32_t(points.size()), 4);
        le(b, kind, 4);
        le(b, std::uint32_t(extension.size()), 4);
        b += extension;
        for (const auto& p : points) {
            dbl(b, p.first);
            dbl(b, p.second);
        }
        return b;
    }

    UploadBlock& startingAt(std::uint16_t y, std::uint8_t mo, std::uint8_t d, std::uint8_t h, std::uint8_t mi,
                            std::uint8_t s, std::uint16_t ms = 0)
    {
        year = y;
        month = mo;
        day = d;
        hour = h;
        minute = mi;
        second = s;
        millis = ms;
        return *this;
    }

    // The request as a client sends it.
    std::string request() const { return "TrackTrailPoints," + bytes(); }
    // One point's bytes.
    static std::string point(double a, double b)
    {
        std::string p;
        dbl(p, a);
        dbl(p, b);
        return p;
    }

    static void le(std::string& b, std::uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            b += char((v >> (8 * i)) & 0xFF);
    }
    // Copies the double's bit pattern and writes it as an 8-byte little-endian integer.
    static void dbl(std::string& b, double d)
    {
        std::uint64_t bits;
        static_assert(sizeof bits == sizeof d);
        std::memcpy(&bits, &d, sizeof d);
        le(b, bits, 8);
    }
};

}  // namespace Telk::Test
