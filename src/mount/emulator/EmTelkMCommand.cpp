/*
 * The PPEC training and playback flags, the training start time and the summed trail offset all
 * sit under one mutex. setPpecTraining stamps the clock's time on switching on, and
 * updatePpecTraining compares the elapsed time with kTrainingMs, clearing both the flag and the
 * stamp once it is passed. The change callbacks are called after the lock is released. The
 * remaining commands answer Ok or Cancel without keeping anything.
 */
#include "mount/emulator/EmTelkMCommand.h"

namespace Telk {

EmTelkMCommand::EmTelkMCommand(std::shared_ptr<IClock> clock) : clock_(std::move(clock)) {}

CmdRet EmTelkMCommand::initRead() { return CmdRetType_::Ok; }
bool EmTelkMCommand::lastEnableDualEncoder(AXISID) { return false; }
CmdRet EmTelkMCommand::setEnableDualEncoder(AXISID, bool) { return CmdRetType_::Ok; }
CmdRet EmTelkMCommand::setGuidingSpeed(AXISID, GuidingSpeed_::E) { return CmdRetType_::Ok; }
CmdRet EmTelkMCommand::setPolarLEDBrightness(double) { return CmdRetType_::Ok; }
bool EmTelkMCommand::supportsPpec() { return true; }

bool EmTelkMCommand::lastPpecTraining()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ppecTraining_;
}

CmdResp<bool> EmTelkMCommand::updatePpecTraining()
{
    bool ended = false;
    bool training = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Strictly greater: a training started at 1000 ms still runs at 16000 ms (15000 elapsed)
        // and ends at the first poll from 16001 ms on.
        if (trainingStartMs_.hasValue() && clock_->unixMs() - trainingStartMs_.value() > kTrainingMs) {
            trainingStartMs_.reset();
            ppecTraining_ = false;
            ended = true;
        }
        training = ppecTraining_;
    }
    // Only the poll that ends the training reports the change; later polls find no start time and
    // report nothing.
    if (ended)
        ppecTrainingChanged();
    return CmdResp<bool>::ok(training);
}

CmdRet EmTelkMCommand::setPpecTraining(bool on)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Switching on while already training returns here, so the original start time, and with
        // it the end, is kept.
        if (on == ppecTraining_)
            return CmdRetType_::Ok;
        // A training switched off by hand has no end left to announce.
        if (on)
            trainingStartMs_ = clock_->unixMs();
        else
            trainingStartMs_.reset();
        ppecTraining_ = on;
    }
    ppecTrainingChanged();
    return CmdRetType_::Ok;
}

bool EmTelkMCommand::lastPpecPlayback()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ppecPlayback_;
}

CmdResp<bool> EmTelkMCommand::updatePpecPlayback()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return CmdResp<bool>::ok(ppecPlayback_);
}

CmdRet EmTelkMCommand::setPpecPlayback(bool on)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (on == ppecPlayback_)
            return CmdRetType_::Ok;
        ppecPlayback_ = on;
    }
    ppecPlaybackChanged();
    return CmdRetType_::Ok;
}

double EmTelkMCommand::pePeriodSec() { return kPePeriodSec; }
bool EmTelkMCommand::supportsCmdX() { return false; }
// The mount clock is read straight from the application's clock.
CmdResp<std::int64_t> EmTelkMCommand::getMountClock() { return CmdResp<std::int64_t>::ok(clock_->unixMs()); }
CmdRet EmTelkMCommand::setMountClock(IClock*) { return CmdRetType_::Ok; }

CmdResp<U_ASTRO_COORD> EmTelkMCommand::addTrailPointsOffset(const U_ASTRO_COORD& offset)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The offsets accumulate: adding (0.1, 0) and then (0.2, 0.05) returns (0.3, 0.05).
    trailPointsOffset_.coord1 += offset.coord1;
    trailPointsOffset_.coord2 += offset.coord2;
    return CmdResp<U_ASTRO_COORD>::ok(trailPointsOffset_);
}

CmdRet EmTelkMCommand::sendAbsoluteTrailPoint(std::int64_t, const U_ASTRO_COORD&, const Nullable<U_ASTRO_COORD>&,
                                              U_ASTRO_COORD*, std::int64_t*, std::uint16_t*)
{
    // Returns Cancel without writing any of the out parameters.
    return CmdRetType_::Cancel;
}

CmdRet EmTelkMCommand::getAbsoluteTrailPointFreeSpace(std::uint16_t&) { return CmdRetType_::Cancel; }
std::uint16_t EmTelkMCommand::absoluteTrailPointCapacity() { return 0; }
CmdRet EmTelkMCommand::clearTrailPoints() { return CmdRetType_::Cancel; }

}  // namespace Telk
