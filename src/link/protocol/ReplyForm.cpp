#include "link/protocol/ReplyForm.h"

namespace Telk {

namespace {

using Expect = ReplyForm::Expect;
constexpr int kNoSub = ReplyForm::kNoSub;

// The hexadecimal value of one upper-case digit, -1 for another byte.
int hexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

const std::vector<ReplyForm::Row>& ReplyForm::table()
{
    static const std::vector<Row> rows = {
        // Inquiries, decoded from their data.
        {'a', kNoSub, Expect::Data},  // steps per revolution
        {'b', kNoSub, Expect::Data},  // step timer frequency
        {'e', kNoSub, Expect::Data},  // version
        {'f', kNoSub, Expect::Data},  // axis status
        {'g', kNoSub, Expect::Data},  // high-speed ratio
        {'j', kNoSub, Expect::Data},  // position
        {'q', kNoSub, Expect::Data},  // extended inquiry (status, index)
        {'s', kNoSub, Expect::Data},  // worm period
        // Commands that only act.
        {'E', kNoSub, Expect::Bare},  // set the position
        {'F', kNoSub, Expect::Bare},  // axis set up
        {'G', kNoSub, Expect::Bare},  // motion mode
        {'H', kNoSub, Expect::Bare},  // relative target
        {'I', kNoSub, Expect::Bare},  // step period
        {'J', kNoSub, Expect::Bare},  // start
        {'K', kNoSub, Expect::Bare},  // stop
        {'L', kNoSub, Expect::Bare},  // stop at once
        {'M', kNoSub, Expect::Bare},  // braking distance
        {'O', kNoSub, Expect::Bare},  // shutter
        {'P', kNoSub, Expect::Bare},  // guiding speed
        {'V', kNoSub, Expect::Bare},  // polar-scope LED
        {'W', kNoSub, Expect::Bare},  // extended setting
        // The extended command, by sub-command.
        {'X', 0x00, Expect::Data},  // read an item
        {'X', 0x01, Expect::Bare},  // set the position
        {'X', 0x02, Expect::Bare},  // run at a speed (0 stops)
        {'X', 0x04, Expect::Bare},  // go to a position, then run
        {'X', 0x05, Expect::Bare},  // operation (clear the trail points)
        {'X', 0x0A, Expect::Data},  // shift the trail: the offsets in force
        {'X', 0x0B, Expect::Bare},  // set the mount clock
        {'X', 0x0D, Expect::Data},  // trail point with speeds: positions, clock, free slots
        {'X', 0x0E, Expect::Data},  // trail point: positions, clock, free slots
        {'X', 0x0F, Expect::Data},  // both positions and the mount clock
    };
    return rows;
}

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
    int sub = kNoSub;
    if (letter == 'X') {
        // The sub-command: two digits after the axis.
        if (frame.size() < 5)
            return Expect::Any;
        const int high = hexDigit(frame[3]);
        const int low = hexDigit(frame[4]);
        if (high < 0 || low < 0)
            return Expect::Any;
        sub = high * 16 + low;
    }
    for (const Row& row : table()) {
        if (row.letter == letter && row.sub == sub)
            return row.expect;
    }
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
