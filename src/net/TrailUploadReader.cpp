/*
 * Parses a trail-point upload incrementally. feed gathers header bytes and checks the tag as soon
 * as its 11 bytes are in. Once all kHeaderSize bytes are in, readHeader checks every field and
 * takeHeader takes the points' bytes from the shared budget before any point is stored. feed then
 * skips the declared extension and assembles each 16-byte point in point_, possibly across calls,
 * until the declared count is reached. Any refusal goes through fail, which drops partial points
 * and gives the share back, and blockLength reuses readHeader to size a block from its header
 * alone.
 */
#include "net/TrailUploadReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/values/CBytes.h"

namespace Telk {

namespace {

constexpr char kTag[] = "Mirazon1.0";  // with its terminating zero: 11 bytes
constexpr std::size_t kTagLen = sizeof kTag;
constexpr std::size_t kNameLen = 128;
// Two 8-byte little-endian doubles per point.
constexpr std::size_t kPointLen = 16;
// Room for points is made as they come, never from the declared count
// alone.
constexpr std::size_t kReserveAtMost = 4096;

// Little-endian fields of the header.
std::uint32_t le(const unsigned char* p, int width)
{
    // Bytes are folded from the last one down, so {0x34, 0x12} with width 2 gives 0x1234.
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Counts years from March so a leap day falls at a year's end: month 3 gives day-of-year 0 and
    // month 1 gives (153 * 10 + 2) / 5 = 306 of the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The most points a trail with this interval can hold: its last point must
// lie within the offset the trail task can count.
std::uint64_t maxPointsAt(std::uint32_t intervalUs)
{
    // With a zero interval every point has offset zero, so only one is allowed.
    if (intervalUs == 0)
        return 1;
    return TrailPointsParam::kMaxOffsetUs / intervalUs + 1;
}

}  // namespace

// Leaves the reader Failed for good: the loop in feed stops, the points read so far and the header
// buffer are freed, and the budget share is given back at once rather than when the reader is
// destroyed.
std::size_t TrailUploadReader::fail(const char* why, std::size_t used)
{
    state_ = State::Failed;
    failure_ = why;
    param_ = TrailPointsParam();
    share_.reset();
    header_.clear();
    header_.shrink_to_fit();
    return used;
}

std::size_t TrailUploadReader::feed(const char* bytes, std::size_t n)
{
    std::size_t used = 0;
    while (state_ == State::Reading && used < n) {
        if (header_.size() < kHeaderSize) {
            // Takes no more than the header still lacks, so point bytes in the same piece are left
            // for the point branch on the next turn of the loop.
            const std::size_t take = std::min(kHeaderSize - header_.size(), n - used);
            const bool hadTag = header_.size() >= kTagLen;
            header_.append(bytes + used, take);
            used += take;
            // hadTag makes the tag compared once, on the piece that completes it, not on every
            // later header piece.
            if (!hadTag && header_.size() >= kTagLen && std::memcmp(header_.data(), kTag, kTagLen) != 0)
                return fail("unknown format tag", used);
            // The header bytes already count as used; takeHeader has set the failure.
            if (header_.size() == kHeaderSize && !takeHeader())
                return used;
            continue;
        }
        // Extension bytes are counted and dropped without being kept.
        if (extensionLeft_ > 0) {
            const std::size_t skip = static_cast<std::size_t>(std::min<std::uint64_t>(extensionLeft_, n - used));
            extensionLeft_ -= skip;
            used += skip;
            continue;
        }
        // The loop stops without taking bytes past the last point; they belong to whatever follows
        // the block.
        if (param_.points.size() == count_) {
            state_ = State::Done;
            break;
        }
        // A point split across pieces keeps its first bytes in point_ and pointBytes_ until the
        // rest arrives.
        const std::size_t take = std::min(kPointLen - pointBytes_, n - used);
        std::memcpy(point_ + pointBytes_, bytes + used, take);
        pointBytes_ += take;
        used += take;
        if (pointBytes_ < kPointLen)
            continue;
        pointBytes_ = 0;
        const double a = CBytes(point_, 8).BytesLE_Double();
        const double b = CBytes(point_ + 8, 8).BytesLE_Double();
        if (!std::isfinite(a) || !std::isfinite(b))
            return fail("a point is not a number", used);
        // Room grows as points come, never past the count declared (what
        // the upload's share of the budget covers).
        if (param_.points.size() == param_.points.capacity())
            param_.points.reserve(std::min<std::size_t>(count_, std::max(kReserveAtMost, 2 * param_.points.size())));
        // With a declared count of 10000 the room grows 4096, then 8192, then 10000, never past
        // the count.
        param_.points.push_back({a, b});
    }
    // A block whose last piece just came is complete without more bytes.
    if (state_ == State::Reading && header_.size() == kHeaderSize && extensionLeft_ == 0
        && param_.points.size() == count_)
        state_ = State::Done;
    // A block declaring 0 points and no extension is Done in the same call that completes its
    // header, even when no byte remains.
    return used;
}

// Stops at the first refused field and leaves the later fields of `out` as they were.
const char* TrailUploadReader::readHeader(const char* header, Header& out)
{
    const auto* h = reinterpret_cast<const unsigned char*>(header);
    if (std::memcmp(header, kTag, kTagLen) != 0)
        return "unknown format tag";
    const char* name = header + kTagLen;
    // Without a zero byte the whole 128 bytes form the name.
    out.name.assign(name, std::find(name, name + kNameLen, '\0'));

    // Date and time, interval, count, kind and extension length: 25 bytes.
    const unsigned char* head = h + kTagLen + kNameLen;
    // Offsets here are relative to byte 139 of the block.
    const std::uint32_t year = le(head + 0, 2);
    const unsigned month = head[2], day = head[3], hour = head[4], minute = head[5], second = head[6];
    const std::uint32_t millis = le(head + 7, 2);
    // Second 60 is let through; milliseconds are added without a range check.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return "date or time out of range";
    // The fields are UTC.
    out.startUnixMs = daysFromCivil(year, month, day) * 86400000LL
                      + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millis;

    out.intervalUs = le(head + 9, 4);
    out.count = le(head + 13, 4);
    const std::uint32_t kind = le(head + 17, 4);
    // Only bits 2 to 7 are checked, so the low byte must be 0 to 3 and the bytes above it may hold
    // anything.
    if ((kind & 0xFCu) != 0)
        return "unknown coordinate kind";
    out.extension = le(head + 21, 4);
    if (out.extension > kMaxExtension)
        return "extension too long";
    if (out.count > kMaxPoints)
        return "more points than an upload may hold";
    // The per-upload cap and the trail task's limit are both checked, and the tighter one refuses.
    if (out.count > maxPointsAt(out.intervalUs))
        return "more points than a trail can hold";
    return nullptr;
}

Nullable<std::uint64_t> TrailUploadReader::blockLength(const char* header)
{
    Header h;
    if (readHeader(header, h))
        return {};
    // Example: 2 points and no extension give 164 + 0 + 32 = 196 bytes.
    return kHeaderSize + std::uint64_t{h.extension} + std::uint64_t{h.count} * kPointLen;
}

bool TrailUploadReader::takeHeader()
{
    Header h;
    if (const char* refused = readHeader(header_.data(), h)) {
        // Passes 0 because feed has already counted the header bytes in its own return.
        fail(refused, 0);
        return false;
    }
    param_.name = std::move(h.name);
    param_.startUnixMs = h.startUnixMs;
    param_.intervalUs = h.intervalUs;
    param_.coordKind = 0;
    param_.inRadians = true;
    // Without a budget no share is taken and the upload is bounded only by the header's checks.
    if (budget_) {
        // Sized from the declared count: the largest allowed upload, kMaxPoints points, takes 16
        // MiB.
        share_ = budget_->take(static_cast<std::size_t>(h.count) * kPointLen);
        if (!share_) {
            fail("the uploads in progress hold too many points already", 0);
            return false;
        }
    }
    count_ = h.count;
    extensionLeft_ = h.extension;
    param_.points.clear();
    // Reserves no more than kReserveAtMost up front, so a large declared count does not claim
    // memory before its points arrive.
    param_.points.reserve(std::min<std::size_t>(h.count, kReserveAtMost));
    return true;
}

}  // namespace Telk
