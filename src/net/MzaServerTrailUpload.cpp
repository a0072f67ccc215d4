// The trail-point upload: "TrackTrailPoints," on TCP followed by a binary
// block (little-endian integers, IEEE 754 doubles):
//
//   offset  size  field
//        0    11  "Mirazon1.0" and a zero byte
//       11   128  name, up to its first zero byte
//      139     2  year, then month, day, hour, minute, second (1 byte each)
//      146     2  milliseconds
//      148     4  interval between points, microseconds
//      152     4  point count N
//      156     4  coordinate kind: low byte 0..3, the rest not looked at
//      160     4  extension length L
//      164     L  extension, skipped
//  164 + L  16 N  points: two angles in radians each
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/log/MzLog.h"
#include "core/values/CBytes.h"
#include "mount/object/IMount.h"
#include "mount/trail/TrailPointsParam.h"
#include "net/MzaServer.h"

namespace Telk {

namespace {

constexpr char kTag[] = "Mirazon1.0";  // with its terminating zero: 11 bytes
constexpr std::size_t kTagLen = sizeof kTag;
constexpr std::size_t kNameLen = 128;
// The extension carries nothing this build reads; a client declaring more
// than this is not speaking the format.
constexpr std::uint32_t kMaxExtension = 64 * 1024;
// Points are stored as they arrive; room for more is made as they come,
// never from the declared count alone.
constexpr std::size_t kReserveAtMost = 4096;

using Clock = std::chrono::steady_clock;

// Reads exactly n bytes, unless the data stops for longer than the stream's
// read wait or the deadline passes; what is buffered is taken in one piece.
struct Until {
    Clock::time_point deadline;
    const std::atomic<bool>* stop;
    bool passed() const { return Clock::now() >= deadline || (stop && stop->load()); }
};

bool readExactly(INetServer::IStream* s, char* buf, long long n, const Until& until)
{
    long long got = 0;
    while (got < n) {
        if (until.passed())
            return false;
        const long long avail = s->bytesAvailable();
        const long long want = avail > 0 ? std::min(avail, n - got) : 1;
        if (s->waitRead(buf + got, want) != want)
            return false;
        got += want;
    }
    return true;
}

bool skipExactly(INetServer::IStream* s, long long n, const Until& until)
{
    char buf[4096];
    while (n > 0) {
        const long long piece = std::min<long long>(n, sizeof buf);
        if (!readExactly(s, buf, piece, until))
            return false;
        n -= piece;
    }
    return true;
}

// Little-endian fields of a block already read.
std::uint32_t le(const unsigned char* p, int width)
{
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The most points a trail with this interval can hold: its last point must
// lie within the offset the trail task can count.
std::uint64_t maxPoints(std::uint32_t intervalUs)
{
    if (intervalUs == 0)
        return 1;
    return TrailPointsParam::kMaxOffsetUs / intervalUs + 1;
}

bool refuse(const char* why)
{
    MzLog("MzaServer: trail-point upload refused: %s", why);
    return false;
}

}  // namespace

bool MzaServer::parseSatelliteData(INetServer::IStream* stream, TrailPointsParam& param,
                                   std::chrono::steady_clock::time_point deadline, const std::atomic<bool>* stop)
{
    const Until until{deadline, stop};
    char tag[kTagLen];
    if (!readExactly(stream, tag, kTagLen, until))
        return refuse("block ended in the format tag");
    if (std::memcmp(tag, kTag, kTagLen) != 0)
        return refuse("unknown format tag");

    char name[kNameLen];
    if (!readExactly(stream, name, kNameLen, until))
        return refuse("block ended in the name");
    param.name.assign(name, std::find(name, name + kNameLen, '\0'));

    // Date and time, interval, count, kind and extension length: 25 bytes.
    unsigned char head[25];
    if (!readExactly(stream, reinterpret_cast<char*>(head), sizeof head, until))
        return refuse("block ended in the header");
    const std::uint32_t year = le(head + 0, 2);
    const unsigned month = head[2], day = head[3], hour = head[4], minute = head[5], second = head[6];
    const std::uint32_t millis = le(head + 7, 2);
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return refuse("date or time out of range");
    // The fields are UTC.
    param.startUnixMs = daysFromCivil(year, month, day) * 86400000LL
                        + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millis;

    param.intervalUs = le(head + 9, 4);
    const std::uint32_t count = le(head + 13, 4);
    const std::uint32_t kind = le(head + 17, 4);
    if ((kind & 0xFCu) != 0)
        return refuse("unknown coordinate kind");
    param.coordKind = 0;

    const std::uint32_t extension = le(head + 21, 4);
    if (extension > kMaxExtension)
        return refuse("extension too long");
    if (count > maxPoints(param.intervalUs))
        return refuse("more points than a trail can hold");
    if (!skipExactly(stream, extension, until))
        return refuse("block ended in the extension");

    param.points.clear();
    param.points.reserve(std::min<std::size_t>(count, kReserveAtMost));
    for (std::uint32_t i = 0; i < count; ++i) {
        char raw[16];
        if (!readExactly(stream, raw, sizeof raw, until))
            return refuse("block ended in the points");
        const double a = CBytes(raw, 8).BytesLE_Double();
        const double b = CBytes(raw + 8, 8).BytesLE_Double();
        if (!std::isfinite(a) || !std::isfinite(b))
            return refuse("a point is not a number");
        param.points.push_back({a, b});
    }
    param.inRadians = true;
    return true;
}

MzaServer::MethodRet MzaServer::CP_TrackTrailPoints(INetServer::IStream* stream)
{
    TrailPointsParam param;
    if (!parseSatelliteData(stream, param, std::chrono::steady_clock::now() + limits_.uploadDeadline,
                            &life_->closing)) {
        // Where the client's block ends is no longer known: what follows
        // must not be read as requests.
        dropAfterReply_ = true;
        return status("Error");
    }
    // Told Ok only when a mount took the trail: without a mount, or with a
    // trail the mount refuses (one it cannot follow, or a point near the
    // Sun without the user's permission), the client must not think it runs.
    const std::shared_ptr<IMount> m = mount();
    if (!m) {
        MzLog("MzaServer: trail \"%s\" not followed: no mount connected", param.name.c_str());
        return status("Error");
    }
    const std::string name = param.name;
    if (!m->trackTrailPointsAsync(std::move(param))) {
        MzLog("MzaServer: trail \"%s\" refused by the mount", name.c_str());
        return status("Error");
    }
    return ok();
}

}  // namespace Telk
