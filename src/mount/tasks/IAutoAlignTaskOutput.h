#pragma once

#include <cstdint>
#include <string>

#include "link/protocol/CmdRet.h"
#include "mount/tasks/AutoAlignSampleResult.h"

namespace Telk {

// What an auto-alignment run reports as it goes.
class IAutoAlignTaskOutput {
public:
    virtual ~IAutoAlignTaskOutput() = default;
    // A run starts: the counter goes to 1.
    virtual void begin() = 0;
    // A plan position is done, sampled or not: the counter goes up by one.
    virtual void sampleDone(const AutoAlignSampleResult& sample) = 0;
    virtual void textLine(const std::string& text) = 0;
    virtual void finished(CmdRet result) = 0;
    virtual std::uint32_t counter() const = 0;
};

}  // namespace Telk
