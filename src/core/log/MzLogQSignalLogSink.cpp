/*
 * Registers a sink with the process log on construction and removes it by its id on destruction;
 * each logged line is emitted as writeSignal.
 */
#include "core/log/MzLogQSignalLogSink.h"

#include "core/log/MzLog.h"

namespace Telk {

MzLogQSignalLogSink::MzLogQSignalLogSink()
    : QObject(nullptr)
{
    sinkId_ = MzLogAddSink([this](const char* line) { write(line); });
}

MzLogQSignalLogSink::~MzLogQSignalLogSink()
{
    MzLogRemoveSink(sinkId_);
}

void MzLogQSignalLogSink::write(const char* line)
{
    emit writeSignal(line ? QString::fromUtf8(line) : QString());
}

}  // namespace Telk
