#include "link/protocol/ReplyForm.h"

#include <cstring>
#include <string>

namespace Telk {

ReplyForm::Kind ReplyForm::of(const CBytes& reply)
{
    if (!reply.empty() && reply[0] == '!')
        return Kind::Refusal;
    // "=" and the carriage return only.
    return reply.size() <= 2 ? Kind::Bare : Kind::Data;
}

ReplyForm::Expect ReplyForm::expectedFor(const CBytes& frame)
{
    if (frame.size() < 3 || frame[0] != ':')
        return Expect::Any;
    const char letter = static_cast<char>(frame[1]);
    // The inquiries the link reads most (versions, constants, status,
    // positions, item reads) are told by their data; a few others (the
    // combined position read, the trail points, the worm period, the
    // high-speed ratio) are taken as answered by any reply: their replies
    // are checked where they are decoded, and being unsure of them costs at
    // most one more send of a stop.
    if (letter == 'X') {
        if (frame.size() < 5)
            return Expect::Any;
        const std::string sub{static_cast<char>(frame[3]), static_cast<char>(frame[4])};
        if (sub == "00")
            return Expect::Data;
        if (sub == "01" || sub == "02" || sub == "04" || sub == "05" || sub == "0A" || sub == "0B")
            return Expect::Bare;
        return Expect::Any;
    }
    if (letter == '\0')
        return Expect::Any;
    if (std::strchr("abefjq", letter))
        return Expect::Data;
    if (std::strchr("EFGHIJKLMOPVW", letter))
        return Expect::Bare;
    return Expect::Any;
}

bool ReplyForm::mayAnswer(Expect e, Kind k)
{
    switch (k) {
    case Kind::Refusal:
        return true;
    case Kind::Bare:
        return e != Expect::Data;
    case Kind::Data:
        return e != Expect::Bare;
    }
    return true;
}

}  // namespace Telk
