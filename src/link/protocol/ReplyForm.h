#pragma once

#include <vector>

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
        Any,   // a frame whose reply's form is not known: anything
    };

    // The form of reply one kind of frame expects: a letter, and for the
    // extended command ('X') its sub-command.
    struct Row {
        char letter;
        int sub;  // the extended command's sub-command; kNoSub for the others
        Expect expect;
    };
    static constexpr int kNoSub = -1;
    // Every frame the application sends, with the form its decoder reads
    // (a frame decoded from data expects data; one whose reply only tells
    // it was done, a bare reply). Frames not listed expect Any.
    static const std::vector<Row>& table();

    // Of a whole reply (from its "=" or "!" to its carriage return).
    static Kind of(const CBytes& reply);
    // Of a frame (":" letter axis data, carriage return).
    static Expect expectedFor(const CBytes& frame);
    // Whether a reply of that kind can answer a frame that expects `e`.
    static bool mayAnswer(Expect e, Kind k);
};

}  // namespace Telk
