#pragma once

#include "core/values/CBytes.h"

namespace Telk {

// What a reply says, as far as telling whose reply it can be on a link that
// carries no mark of the frame a reply answers. A command that only acts
// (a stop, a setting, a start) is answered "=" and a carriage return, an
// inquiry with its data between the two, and a refusal "!" with its code can
// answer any frame.
class ReplyForm {
public:
    enum class Kind {
        Bare,     // "=\r"
        Data,     // "=" digits "\r"
        Refusal,  // "!" code "\r"
    };
    enum class Expect {
        Bare,  // the frame only acts
        Data,  // an inquiry
        Any,   // a frame the system does not send: anything
    };

    // Of a whole reply (from its "=" or "!" to its carriage return).
    static Kind of(const CBytes& reply);
    // Of a frame (":" letter axis data, carriage return).
    static Expect expectedFor(const CBytes& frame);
    // Whether a reply of that kind can answer a frame that expects `e`.
    static bool mayAnswer(Expect e, Kind k);
};

}  // namespace Telk
