#pragma once

#include <atomic>

#include "mount/tasks/IAutoAlignTaskOutput.h"
#include "mount/tasks/IAutoAlignTaskStatus.h"

namespace Telk {

// The one progress object of auto-alignment, made at start-up and handed to
// every run: runs write to it, watchers listen to it.
class AutoAlignTaskStatus : public IAutoAlignTaskOutput, public IAutoAlignTaskStatus {
public:
    void begin() override;
    void sampleDone(const AutoAlignSampleResult& sample) override;
    void textLine(const std::string& text) override;
    void finished(CmdRet result) override;
    std::uint32_t counter() const override;

private:
    std::atomic<std::uint32_t> counter_{0};
};

}  // namespace Telk
