#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/values/Nullable.h"
#include "mount/trail/TrailPointsParam.h"
#include "net/TrailUploadBudget.h"

namespace Telk {

// Reads the block of a trail-point upload (the bytes after
// "TrackTrailPoints,") as it arrives, in pieces of any size, and checks it
// field by field. Little-endian integers, IEEE 754 doubles:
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
//
// A block that declares more than can be followed is refused from its
// header, before any point is stored; points are stored as they arrive.
class TrailUploadReader {
public:
    // The most points an upload may declare: far beyond a real pass (the
    // trail task follows at most about 71.6 minutes, which this many points
    // divide into steps of 4 ms, shorter than one exchange with the
    // controller), and 16 MiB of points at most.
    static constexpr std::uint32_t kMaxPoints = 1u << 20;
    // The extension carries nothing this build reads; a client declaring
    // more than this is not speaking the format.
    static constexpr std::uint32_t kMaxExtension = 64 * 1024;
    static constexpr std::size_t kHeaderSize = 164;

    enum class State { Reading, Done, Failed };

    // How long the block is whose first kHeaderSize bytes are `header`,
    // from its tag to its last point, as its header declares it; empty
    // for a header the reader refuses (its budget aside: where the block
    // of a refused upload ends is not known).
    static Nullable<std::uint64_t> blockLength(const char* header);

    // The points' bytes count against `budget` (when given) from the header
    // on, until the upload fails or is dropped, or the trail taken is given
    // up (its share with it).
    TrailUploadReader() = default;
    explicit TrailUploadReader(std::shared_ptr<TrailUploadBudget> budget) : budget_(std::move(budget)) {}

    // Takes bytes of the block; returns how many it used: all of them while
    // it reads, fewer once the block is complete (the rest follows it) or
    // refused.
    std::size_t feed(const char* bytes, std::size_t n);

    State state() const { return state_; }
    // Why it was refused (for the log).
    const std::string& failure() const { return failure_; }
    // The trail read, once Done, and the share of the budget its points
    // hold: the taker gives it back once the points are handed on.
    struct Trail {
        TrailPointsParam param;
        TrailUploadBudget::Share share;
    };
    Trail take() { return {std::move(param_), std::move(share_)}; }

private:
    // What a header declares.
    struct Header {
        std::string name;
        std::int64_t startUnixMs = 0;
        std::uint32_t intervalUs = 0;
        std::uint32_t count = 0;
        std::uint32_t extension = 0;
    };
    // Reads the kHeaderSize bytes of a header into `out`; why they are
    // refused, or null.
    static const char* readHeader(const char* header, Header& out);
    std::size_t fail(const char* why, std::size_t used);
    // Checks the whole header once it is in; false when refused.
    bool takeHeader();

    State state_ = State::Reading;
    std::string failure_;
    // The header until it is complete, then one point being assembled.
    std::string header_;
    char point_[16];
    std::size_t pointBytes_ = 0;
    std::uint64_t extensionLeft_ = 0;
    std::uint32_t count_ = 0;
    TrailPointsParam param_;
    std::shared_ptr<TrailUploadBudget> budget_;
    TrailUploadBudget::Share share_;
};

}  // namespace Telk
