/*
 * Pairs a CmdRet with a value, where valid, not the outcome, tells whether value() may be read.
 */
#pragma once

#include <stdexcept>
#include <utility>

#include "link/protocol/CmdRet.h"

namespace Telk {

// An outcome with, when present, a value. An Ok outcome always carries one.
template <typename T>
class CmdResp {
public:
    CmdResp() : ret(CmdRetType_::Other), valid(false), value_() {}
    // Implicit, so a bare failure such as CmdRetType_::Timeout converts straight into any CmdResp;
    // an Ok outcome throws, as an Ok must carry a value.
    CmdResp(CmdRet r) : ret(r), valid(false), value_()  // NOLINT
    {
        if (r.type == CmdRetType_::Ok)
            throw std::logic_error("CmdResp: create invalid");
    }
    // Leaves r unchecked: a non-Ok outcome may still carry a value.
    CmdResp(CmdRet r, T v) : ret(r), valid(true), value_(std::move(v)) {}
    static CmdResp ok(T v) { return CmdResp(CmdRetType_::Ok, std::move(v)); }

    const T& value() const
    {
        // Throws rather than handing back the default-built value_.
        if (!valid)
            throw std::logic_error("CmdResp: read invalid");
        return value_;
    }
    bool isOk() const { return ret.type == CmdRetType_::Ok; }

    CmdRet ret;
    bool valid;

private:
    T value_;
};

}  // namespace Telk
