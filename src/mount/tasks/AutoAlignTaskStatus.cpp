/*
 * Holds the auto-alignment counter and passes every report on to the status listeners: begin sets
 * the counter to 1, each finished sample adds one, and every change is announced.
 */
#include "mount/tasks/AutoAlignTaskStatus.h"

namespace Telk {

void AutoAlignTaskStatus::begin()
{
    counter_ = 1;
    onCounterChanged();
}

void AutoAlignTaskStatus::sampleDone(const AutoAlignSampleResult&)
{
    ++counter_;
    onCounterChanged();
}

void AutoAlignTaskStatus::textLine(const std::string& text) { onTextLine(text); }

void AutoAlignTaskStatus::finished(CmdRet result) { onFinished(result); }

std::uint32_t AutoAlignTaskStatus::counter() const { return counter_; }

}  // namespace Telk
