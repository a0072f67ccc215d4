#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "core/values/CBytes.h"

namespace Telk {

// Whole replies out of the bytes of a stream (serial, Bluetooth LE), in the
// order they came. A reply runs from "=" or "!" to the next carriage return;
// bytes outside a reply are noise and dropped. A reply carries only
// hexadecimal digits, so a start marker before the end of the reply under
// way starts a new one: the unfinished one is lost, not glued to it. An
// unfinished reply stays until its rest comes.
class ReplyAssembler {
public:
    // A line that keeps sending without ever ending a reply (wrong baud
    // rate, a broken device) must not hold the link: past this many bytes
    // since the last whole reply, overlong() is true.
    static constexpr std::size_t kMaxReplyBytes = 1500;

    void push(const CBytes& bytes);
    // The oldest whole reply not yet taken.
    std::optional<CBytes> take();
    // Part of a reply came, its end not yet.
    bool midReply() const { return started_; }
    bool overlong() const { return sinceWhole_ >= kMaxReplyBytes; }
    // Ends an overlong stretch: the reply begun (cut short, which the
    // protocol converser refuses), nothing when no reply began.
    std::optional<CBytes> takeOverlong();
    void clear();

private:
    std::deque<CBytes> whole_;
    CBytes partial_;
    bool started_ = false;
    std::size_t sinceWhole_ = 0;
};

}  // namespace Telk
