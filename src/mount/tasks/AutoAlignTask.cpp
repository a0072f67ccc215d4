/*
 * Runs an auto-alignment plan: the mount is slewed through a list of sky positions, tracking is
 * left to settle, a sample source solves where the mount points, and each solved observed HA/Dec,
 * paired with the axis readings, is offered to the sync manager. run picks the plan size, hands
 * off to runAz or runEq, releases the tracker, and puts back the previous model and samples when
 * the plan ends with anything but Ok. AZ plans anchor on a first solved position and then add one,
 * two or three more positions, or a grid; EQ plans take up backlash, start sidereal tracking and
 * visit a fixed pattern, skipping positions near the pole. All plan slews go through slewToBl so
 * the last approach of each axis is positive, every wait polls the cancellable, and each
 * position's outcome reaches the output as an AutoAlignSampleResult.
 */
#include "mount/tasks/AutoAlignTask.h"

#include <cstdint>
#include <limits>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <mutex>

#include "core/log/MzLog.h"
#include "core/math/Angles.h"
#include "mount/axis/RetryUntilAccepted.h"
#include "mount/object/SyncResult.h"
#include "mount/tasks/EQTrackingTask.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/ui/DevSetting.h"

namespace Telk {

namespace {

constexpr double kRadPerDeg = M_PI / 180.0;

// A log line translated in the context "mount", with {0}, {1}, ... filled
// in; a translation whose fields do not fit falls back to the source.
template <typename... Args>
std::string trFormat(const char* source, const Args&... args)
{
    const std::string translated = QCoreApplication::translate("mount", source).toUtf8().toStdString();
    try {
        // fmt::runtime is needed because the string is only known at run time; a translation
        // naming a field that has no argument (say {2} with two arguments) throws format_error,
        // and the untranslated source is formatted instead.
        return fmt::format(fmt::runtime(translated), args...);
    } catch (const fmt::format_error&) {
        return fmt::format(fmt::runtime(source), args...);
    }
}

std::string tr(const char* source) { return QCoreApplication::translate("mount", source).toUtf8().toStdString(); }

}  // namespace

AutoAlignTask::AutoAlignTask(Deps deps, MountMode_::E mode, unsigned count)
    : d_(std::move(deps)), mode_(mode), count_(count)
{
}

std::uint32_t AutoAlignTask::tag() const { return MountTaskTag::AutoAlign; }
std::set<MountResource> AutoAlignTask::requiredResources() const
{
    return {MountResource::Axis1, MountResource::Axis2};
}

// EQ plans ignore the request. AZ plans take the largest of 26, 14, 4 and 3 that does not exceed
// the request, else 2: a request of 20 gives 14, 3 gives 3, and 1 or 0 gives 2.
unsigned AutoAlignTask::plannedCount(MountMode_::E mode, unsigned requested)
{
    if (mode == MountMode_::EQ)
        return 31;
    for (unsigned plan : {26u, 14u, 4u, 3u})
        if (requested >= plan)
            return plan;
    return 2;
}

// Thirty az/alt positions: azimuths 10 to 170 degrees on the positive side and then the same
// azimuths negated, each side in three altitude rows of 30, 50 and 70 degrees.
std::vector<AstroCoord> AutoAlignTask::eqLocs()
{
    static const double kAzimuths[] = {10, 50, 90, 130, 170};
    static const double kAltitudes[] = {30, 50, 70};
    std::vector<AstroCoord> out;
    for (double side : {1.0, -1.0}) {
        for (int row = 0; row < 3; ++row) {
            // Rows sweep back and forth, so each slew is short.
            for (int k = 0; k < 5; ++k) {
                // Odd rows run backwards: row 1 (altitude 50) visits 170, 130, 90, 50, 10, so it
                // starts next to where row 0 ended.
                const double az = kAzimuths[row % 2 ? 4 - k : k];
                out.push_back(AstroCoord{{side * az * kRadPerDeg, kAltitudes[row] * kRadPerDeg}, AzAltObsv});
            }
        }
    }
    return out;
}

void AutoAlignTask::text(const std::string& line)
{
    MzLog("AutoAlign: %s", line.c_str());
    d_.output->textLine(line);
}

// The overshoot slewToBl uses on negative moves, chosen by mount mode.
double AutoAlignTask::takeUp() const { return mode_ == MountMode_::EQ ? kTakeUpEq : kTakeUpAz; }

CmdRet AutoAlignTask::run()
{
    MzLogIndentScope indent;
    const unsigned count = plannedCount(mode_, count_);
    const char* modeName = mode_ == MountMode_::EQ ? QT_TRANSLATE_NOOP("mount", "EQ") : QT_TRANSLATE_NOOP("mount", "AZ");
    text(trFormat(QT_TRANSLATE_NOOP("mount", "Start {0} auto align. {1} points"), tr(modeName), count));
    d_.output->begin();

    // What the plan replaces, kept to be put back if it does not run
    // through.
    Nullable<ALIGNMENT_DATA> oldModel;
    // A model is kept only when the store has one; otherwise nullptr is passed back below and the
    // store is left without one.
    if (d_.alignmentStore->hasAlignmentData())
        oldModel = d_.alignmentStore->alignmentData();
    const SyncSamples oldSamples = d_.alignmentStore->syncSamples();

    CmdRet r = mode_ == MountMode_::AZ ? runAz(count) : runEq();
    // The tracker is released on every outcome; a failure to release replaces the result only when
    // the plan itself succeeded, so the first error is the one reported.
    const CmdRet released = stopTracker();
    if (r.ok() && !released.ok())
        r = released;

    // Any result other than Ok, Cancel included, restores both the old model and the old samples.
    if (!r.ok()) {
        SyncSamples samples = oldSamples;
        d_.alignmentStore->setAlignmentData(oldModel ? &oldModel.value() : nullptr, std::move(samples));
        MzLog("AutoAlign: ended early (%d); the previous samples and model are back", static_cast<int>(r.type));
    }
    if (r.type == CmdRetType_::Cancel)
        text("Canceled");
    d_.output->finished(r);
    return r;
}

// The tracker is told to give up control and then polled until it reports it is no longer
// tracking; each poll waits kCommandRetryMs and ends with Cancel if cancelled.
CmdRet AutoAlignTask::stopTracker()
{
    d_.tracker->relinquishControl();
    while (d_.tracker->isTracking()) {
        if (d_.cancellable->sleepAwaitCancel(kCommandRetryMs))
            return CmdRetType_::Cancel;
    }
    return CmdRetType_::Ok;
}

CmdRet AutoAlignTask::runAz(unsigned count)
{
    // A rough first position, then the same spot solved again once
    // tracking follows it: its azimuth anchors the plan.
    const CmdResp<AlignSamplePair> rough = az_sampleFirstPos();
    if (!rough.isOk())
        return rough.ret;
    // The tracker takes az/alt, so the solved observed HA/Dec is converted first.
    const AstroCoord roughAzAlt = d_.astroCalc->calcCoord(AstroCoord{rough.value().observed, HDObsv}, AzAltObsv);
    text(tr(QT_TRANSLATE_NOOP("mount", "Update tracking...")));
    d_.tracker->pointAndTrackAsync(roughAzAlt.coord);
    if (waitUntilTrackingStablized())
        return CmdRetType_::Cancel;
    text(tr(QT_TRANSLATE_NOOP("mount", "Reading center again...")));
    const CmdResp<AlignSamplePair> first = readSample(roughAzAlt);
    if (!first.isOk()) {
        if (first.ret.type != CmdRetType_::Cancel)
            text(tr(QT_TRANSLATE_NOOP("mount", "Failed to solve initial position.")));
        return first.ret;
    }
    const AstroCoord firstAzAlt = d_.astroCalc->calcCoord(AstroCoord{first.value().observed, HDObsv}, AzAltObsv);
    const double az0 = firstAzAlt.coord.coord1;
    const double alt0 = firstAzAlt.coord.coord2;
    // Axis 1's reading at the anchor sample; the grid path drives axis 1 back there before it
    // starts.
    const double firstAxis1 = first.value().axis.coord1;

    // Old samples are cleared only once the anchor is solved, and the anchor becomes the first new
    // sample.
    clearSamples();
    addSample(firstAzAlt, first.value());

    // The second position is 60 degrees further in azimuth and 5 degrees higher than the anchor.
    CmdRet r = slewToAndSample(AstroCoord{{az0 + 60 * kRadPerDeg, alt0 + 5 * kRadPerDeg}, AzAltObsv});
    if (!r.ok() || count == 2)
        return r;
    // Only counts 3 and 4 reach this branch, since 2 has already returned.
    if (count <= 4)
        return az_sample_3_4(az0, count);

    // The grid starts from where the first sample was taken.
    r = stopTracker();
    if (!r.ok())
        return r;
    r = retryUntilAccepted(*d_.cancellable, kCommandRetryMs, [&] { return d_.axis->axisSlewTo(AXIS1, firstAxis1); });
    if (!r.ok())
        return r;
    r = retryUntilAccepted(*d_.cancellable, kCommandRetryMs, [&] { return d_.axis->axisStop(AXIS2); });
    if (!r.ok())
        return r;
    r = d_.axisUtil->waitStop(false);
    if (!r.ok())
        return r;
    return az_sample_grid(az0, count);
}

CmdResp<AlignSamplePair> AutoAlignTask::az_sampleFirstPos()
{
    // A readable azimuth sensor picks the sensor path; otherwise the pointing model's view of the
    // current axes is the hint.
    const bool hasSensor = d_.sensor->readAzDeg().hasValue();
    AstroCoord hint;
    if (hasSensor) {
        // Altitude is moved before azimuth; the resulting angles form the az/alt hint the tracker
        // points at.
        const CmdResp<double> alt = az_useSensorMoveToFirstPos(AXIS2);
        if (!alt.isOk())
            return alt.ret;
        const CmdResp<double> az = az_useSensorMoveToFirstPos(AXIS1);
        if (!az.isOk())
            return az.ret;
        hint = AstroCoord{{az.value(), alt.value()}, AzAltObsv};
        d_.tracker->pointAndTrackAsync(hint.coord);
    } else {
        const CmdResp<U_ASTRO_COORD> axes = d_.axisUtil->updateMountAxis();
        if (!axes.isOk())
            return axes.ret;
        // The model's idea of where the mount points, as observed HA/Dec.
        hint = AstroCoord{d_.alignment->toHDObsv(axes.value()), HDObsv};
        d_.tracker->trackAsync();
    }
    const U_ASTRO_COORD roughAzAlt = d_.astroCalc->calcCoord(hint, AzAltObsv).coord;
    text(trFormat(QT_TRANSLATE_NOOP("mount", "At rough initial position {0}. Tracking..."),
                  d_.astroFormat->azAlt_0(roughAzAlt)));
    if (waitUntilTrackingStablized())
        return CmdResp<AlignSamplePair>(CmdRetType_::Cancel);
    text(tr(QT_TRANSLATE_NOOP("mount", "Reading center...")));
    CmdResp<AlignSamplePair> s = readSample(hint);

    // The higher retry is made only without a sensor and only when the failure was not a cancel.
    if (!hasSensor && !s.isOk() && s.ret.type != CmdRetType_::Cancel) {
        // Maybe the view was blocked low down: try higher up.
        text(tr(QT_TRANSLATE_NOOP("mount", "Retrying at different alt")));
        const CmdRet stopped = stopTracker();
        if (!stopped.ok())
            return stopped;
        // Axis 2 is turned 45 degrees (in radians) from its current reading and waited on to
        // stand.
        const CmdRet moved = slewToOffsetWait(AXIS2, 45 * kRadPerDeg);
        if (!moved.ok())
            return moved;
        const CmdResp<U_ASTRO_COORD> axes = d_.axisUtil->updateMountAxis();
        if (!axes.isOk())
            return axes.ret;
        hint = AstroCoord{d_.alignment->toHDObsv(axes.value()), HDObsv};
        text(tr(QT_TRANSLATE_NOOP("mount", "Reading center...")));
        s = readSample(hint);
    }
    if (!s.isOk() && s.ret.type != CmdRetType_::Cancel)
        text(tr(QT_TRANSLATE_NOOP("mount", "Failed to sample initial position.")));
    return s;
}

CmdResp<double> AutoAlignTask::az_useSensorMoveToFirstPos(AXISID axis)
{
    const std::string name =
        axis == AXIS2 ? tr(QT_TRANSLATE_NOOP("mount", "alt")) : tr(QT_TRANSLATE_NOOP("mount", "az"));
    text(trFormat(QT_TRANSLATE_NOOP("mount", "Reading {0} sensor..."), name));
    const Nullable<double> reading = axis == AXIS2 ? d_.sensor->readAltDeg() : d_.sensor->readAzDeg();
    if (!reading) {
        text(trFormat(QT_TRANSLATE_NOOP("mount", "Failed to read {0} sensor"), name));
        const CmdResp<AxisPositionTime> here = readAxis(axis);
        if (!here.isOk())
            return here.ret;
        return CmdResp<double>::ok(here.value().position);
    }
    // Altitude 45; azimuth a little east of north, at most 118, so that the
    // plan's later positions stay ahead in azimuth.
    double targetDeg = 45.0;
    if (axis == AXIS1)
        targetDeg = reading.value() < 0 ? 1.0 : std::min(reading.value(), 117.0) + 1.0;
    const double moveDeg = targetDeg - reading.value();
    text(trFormat(QT_TRANSLATE_NOOP("mount", "Sensor {0} at {1} deg. Moving {2} deg..."), name,
                  fmt::format("{:.3}", reading.value()), fmt::format("{:.3}", moveDeg)));
    const CmdResp<AxisPositionTime> here = readAxis(axis);
    if (!here.isOk())
        return here.ret;
    // The move is applied to the axis's own reading, so only the sensor's difference to the target
    // matters, not any offset between sensor and axis.
    const AxisMove move{here.value().position, moveDeg * kRadPerDeg};
    // slewToBl skips an axis whose offset is zero, so the other axis is left untouched.
    const AxisMove stay{0.0, 0.0};  // no offset: the axis is not driven
    const CmdRet r = axis == AXIS1 ? slewToBl(move, stay) : slewToBl(stay, move);
    if (!r.ok())
        return r;
    return CmdResp<double>::ok(targetDeg * kRadPerDeg);
}

CmdRet AutoAlignTask::az_sample_3_4(double az0, unsigned count)
{
    // The third position is 120 degrees past the anchor azimuth at altitude 75; the fourth is 90
    // degrees before it at altitude 30.
    CmdRet r = slewToAndSample(AstroCoord{{az0 + 120 * kRadPerDeg, 75 * kRadPerDeg}, AzAltObsv});
    if (!r.ok() || count == 3)
        return r;
    return slewToAndSample(AstroCoord{{az0 - 90 * kRadPerDeg, 30 * kRadPerDeg}, AzAltObsv});
}

CmdRet AutoAlignTask::az_sample_grid(double az0, unsigned count)
{
    // Count 14 uses two altitude rows; any other count reaching here (26) uses four.
    const std::vector<double> rowsDeg =
        count == 14 ? std::vector<double>{60, 30} : std::vector<double>{60, 45, 30, 15};
    const double base = az0 - 150 * kRadPerDeg;
    // One high position at altitude 80 comes first, one column step before the first column.
    std::vector<AstroCoord> targets{AstroCoord{{base - kGridColumnStep, 80 * kRadPerDeg}, AzAltObsv}};
    for (int i = 0; i < 6; ++i) {
        // Six columns 60 degrees apart, starting 150 degrees before the anchor; row j in a column
        // is shifted j column steps in azimuth. With count 14 a column at azimuth A yields
        // altitude 60 at A and altitude 30 at A plus one step.
        const double az = base + i * 60 * kRadPerDeg;
        for (std::size_t j = 0; j < rowsDeg.size(); ++j)
            targets.push_back(AstroCoord{{az + j * kGridColumnStep, rowsDeg[j] * kRadPerDeg}, AzAltObsv});
    }
    for (const AstroCoord& t : targets) {
        const CmdRet r = slewToAndSample(t);
        if (!r.ok())
            return r;
    }
    return CmdRetType_::Ok;
}

CmdRet AutoAlignTask::runEq()
{
    clearSamples();
    // Axis 2 is turned by the EQ take-up before tracking starts, so backlash is taken up in the
    // positive direction.
    CmdRet r = slewToOffsetWait(AXIS2, kTakeUpEq);
    if (!r.ok())
        return r;
    r = startEqTracking();
    if (!r.ok())
        return r;
    if (waitUntilTrackingStablized())
        return CmdRetType_::Cancel;

    const CmdResp<U_ASTRO_COORD> axes = d_.axisUtil->updateMountAxis();
    if (!axes.isOk())
        return axes.ret;
    text(tr(QT_TRANSLATE_NOOP("mount", "Sample current position...")));
    const AstroCoord here{d_.alignment->toHDObsv(axes.value()), HDObsv};
    const CmdResp<AlignSamplePair> s = readSample(here);
    // Only a cancel ends the plan here; an unsolved first position is logged as not sampled and
    // the pattern goes on.
    if (s.ret.type == CmdRetType_::Cancel)
        return s.ret;
    if (s.isOk())
        addSample(here, s.value());
    else
        logOutput(here, s);

    // The pole of the site's hemisphere (Dec plus or minus 90) is converted to az/alt, the same
    // frame as the eqLocs targets, so separations compare like with like.
    const double poleDec = d_.location->latitudeRad() >= 0 ? M_PI / 2 : -M_PI / 2;
    const AstroCoord pole = d_.astroCalc->calcCoord(AstroCoord{{0.0, poleDec}, HDObsv}, AzAltObsv);
    for (const AstroCoord& target : eqLocs()) {
        const double fromPoleDeg = angularSeparation(target.coord, pole.coord) / kRadPerDeg;
        if (fromPoleDeg >= kPoleKeepOutDeg) {
            r = slewToAndSample(target);
            if (!r.ok())
                return r;
            continue;
        }
        text(trFormat(QT_TRANSLATE_NOOP("mount", "Skipping {0} because near pole. ({1} deg)"),
                      d_.astroFormat->azAlt_0(target.coord), fmt::format("{:.2}", fromPoleDeg)));
        logOutput(target, CmdResp<AlignSamplePair>(CmdRetType_::Other));
    }
    return CmdRetType_::Ok;
}

CmdRet AutoAlignTask::slewToAndSample(const AstroCoord& target)
{
    text(trFormat(QT_TRANSLATE_NOOP("mount", "Target at {0}. Slewing..."),
                  target.type == AzAltObsv ? d_.astroFormat->azAlt_0(target.coord) : std::string()));
    const CmdResp<U_ASTRO_COORD> axes = d_.axisUtil->updateMountAxis();
    if (!axes.isOk())
        return axes.ret;
    const AstroCoord hd = d_.astroCalc->calcCoord(target, HDObsv);
    // The model turns the target into axis positions, given where the axes stand now.
    const U_ASTRO_COORD goal = d_.alignment->toMAAligned_SlewTo(hd.coord, axes.value());

    // The tracker has to release the axes before they are driven directly.
    CmdRet r = stopTracker();
    if (!r.ok())
        return r;
    const U_ASTRO_COORD& now = axes.value();
    // Offsets are taken from the readings made before the tracker stopped.
    r = slewToBl({now.coord1, goal.coord1 - now.coord1}, {now.coord2, goal.coord2 - now.coord2});
    if (!r.ok())
        return r;
    // EQ restarts sidereal tracking on the axes; AZ has the tracker follow the position just
    // reached.
    if (mode_ == MountMode_::EQ) {
        r = startEqTracking();
        if (!r.ok())
            return r;
    } else {
        d_.tracker->trackAsync();
    }
    if (waitUntilTrackingStablized())
        return CmdRetType_::Cancel;
    text(tr(QT_TRANSLATE_NOOP("mount", "Arrived. Reading center...")));
    const CmdResp<AlignSamplePair> s = readSample(target);
    if (s.isOk()) {
        addSample(target, s.value());
        return CmdRetType_::Ok;
    }
    if (s.ret.type == CmdRetType_::Cancel)
        return s.ret;
    // One position the source could not solve does not spoil the plan.
    logOutput(target, s);
    // Ok is returned even when the source could not solve this position, so the caller moves on.
    return CmdRetType_::Ok;
}

CmdRet AutoAlignTask::slewToBl(AxisMove axis1, AxisMove axis2)
{
    // Per axis the slews still to make: a negative move first overshoots by
    // the take-up, so the final approach is always positive.
    std::array<std::vector<double>, 2> steps;
    const AxisMove moves[2] = {axis1, axis2};
    // For an axis at 1.0 rad, an offset of -0.2 gives the steps 0.8 minus takeUp() and then 0.8;
    // an offset of +0.2 gives just 1.2.
    for (AXISID a : {AXIS1, AXIS2}) {
        const AxisMove& m = moves[a];
        if (m.offset == 0.0)
            continue;
        const double target = m.current + m.offset;
        if (m.offset < 0)
            steps[a].push_back(target - takeUp());
        steps[a].push_back(target);
    }
    std::array<std::size_t, 2> issued{0, 0};
    // An axis with no steps (offset zero) counts as done from the start.
    std::array<bool, 2> done{steps[AXIS1].empty(), steps[AXIS2].empty()};
    for (;;) {
        // Both axes are driven together, each advancing one step per poll when it is free.
        for (AXISID a : {AXIS1, AXIS2}) {
            if (done[a])
                continue;
            // The first slew goes at once (the axis may still be turning at
            // a tracking rate); each later one once the axis stands.
            if (issued[a] > 0) {
                const CmdResp<int> status = d_.axis->updateAxisStatus(a);
                if (status.ret.type == CmdRetType_::Cancel)
                    return CmdRetType_::Cancel;
                // A failed status read, or a nonzero status, means the axis is treated as still
                // moving and is asked again on the next poll.
                if (!status.isOk() || status.value() != 0)
                    continue;
                // All steps issued and the axis standing means that axis is finished.
                if (issued[a] == steps[a].size()) {
                    done[a] = true;
                    continue;
                }
            }
            const CmdRet r = d_.axis->axisSlewTo(a, steps[a][issued[a]]);
            if (r.type == CmdRetType_::Cancel)
                return r;
            // A slew the mount refuses is not counted and is sent again on the next poll.
            if (r.ok())
                ++issued[a];
        }
        if (done[AXIS1] && done[AXIS2])
            return CmdRetType_::Ok;
        if (d_.cancellable->sleepAwaitCancel(kSlewPollMs))
            return CmdRetType_::Cancel;
    }
}

CmdRet AutoAlignTask::slewToOffsetWait(AXISID axis, double offset)
{
    const CmdResp<AxisPositionTime> here = readAxis(axis);
    if (!here.isOk())
        return here.ret;
    const CmdRet r = retryUntilAccepted(*d_.cancellable, kCommandRetryMs,
                                        [&] { return d_.axis->axisSlewTo(axis, here.value().position + offset); });
    if (!r.ok())
        return r;
    for (;;) {
        if (d_.cancellable->sleepAwaitCancel(kOffsetPollMs))
            return CmdRetType_::Cancel;
        const CmdResp<int> status = d_.axis->updateAxisStatus(axis);
        if (status.ret.type == CmdRetType_::Cancel)
            return CmdRetType_::Cancel;
        if (status.isOk() && status.value() == 0)
            return CmdRetType_::Ok;
    }
}

CmdResp<AxisPositionTime> AutoAlignTask::readAxis(AXISID axis)
{
    // Reads are retried every kReadRetryMs until one succeeds or the task is cancelled.
    return retryUntilRead(*d_.cancellable, kReadRetryMs, [&] { return d_.axis->updateAxisPosition(axis); });
}

CmdRet AutoAlignTask::startEqTracking()
{
    // An EQTrackingTask at the sidereal rate is built on the same cancellable and axes and run in
    // this thread; its result is returned as it stands.
    return EQTrackingTask(d_.cancellable, d_.axis, d_.axisUtil, d_.location, TrackingRate::Sidereal).run();
}

// Returns true when cancelled during the wait.
bool AutoAlignTask::waitUntilTrackingStablized()
{
    // The developer setting may hold more than a wait can take: wait the longest.
    const auto ms = static_cast<unsigned>(
        std::min<std::uint64_t>(Global_autoAlign_trackingStableMs.load(), std::numeric_limits<unsigned>::max()));
    text(trFormat(QT_TRANSLATE_NOOP("mount", "Waiting {0} ms until tracking is stable..."), ms));
    return d_.cancellable->sleepAwaitCancel(ms);
}

CmdResp<AlignSamplePair> AutoAlignTask::readSample(const AstroCoord& hint)
{
    // The answer may come on any thread, also after this wait has ended.
    struct Pending {
        std::mutex mutex;
        Nullable<CmdResp<AstroCoord>> answer;
    };
    // The state is held in a shared_ptr captured by the callback, so an answer arriving after this
    // function has returned still has somewhere to go.
    auto pending = std::make_shared<Pending>();
    d_.sampleSource->solveNear(hint, [pending](const CmdResp<AstroCoord>& answer) {
        std::lock_guard<std::mutex> lock(pending->mutex);
        // Only the first answer is kept; later calls change nothing.
        if (!pending->answer)
            pending->answer = answer;
    });
    CmdResp<AstroCoord> answer;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(pending->mutex);
            if (pending->answer) {
                answer = pending->answer.value();
                break;
            }
        }
        if (d_.cancellable->sleepAwaitCancel(kSamplePollMs)) {
            // On cancel the source is told to stop before returning, so no solve is left running
            // for this plan.
            d_.sampleSource->cancel();
            return CmdResp<AlignSamplePair>(CmdRetType_::Cancel);
        }
    }
    if (!answer.isOk())
        return answer.ret;
    // The axes are read after the solve, and these readings are paired with the solved position.
    const CmdResp<U_ASTRO_COORD> axes = d_.axisUtil->updateMountAxis();
    if (!axes.isOk())
        return axes.ret;
    // The answer may come in any frame; it is converted to observed HA/Dec for the sample.
    const AstroCoord hd = d_.astroCalc->calcCoord(answer.value(), HDObsv);
    return CmdResp<AlignSamplePair>::ok(AlignSamplePair{hd.coord, axes.value(), ""});
}

void AutoAlignTask::addSample(const AstroCoord& target, const AlignSamplePair& sample)
{
    // A sample the pointing model refuses (near the pole, say) is not taken:
    // the position counts as not sampled and the plan goes on.
    const AlignOutcome_::E why = d_.syncManager->tryAddSyncTo(sample);
    if (why != AlignOutcome_::Ok) {
        // The refusal reason is shown to the user in translated form.
        text(tr(syncRefusalText(why)));
        logOutput(target, CmdResp<AlignSamplePair>(CmdRetType_::Other));
        return;
    }
    logOutput(target, CmdResp<AlignSamplePair>::ok(sample));
}

void AutoAlignTask::logOutput(const AstroCoord& target, const CmdResp<AlignSamplePair>& sample)
{
    AutoAlignSampleResult result;
    result.target = target;
    result.sampled = sample.isOk();
    if (sample.isOk())
        result.solvedHDObsv = AstroCoord{sample.value().observed, HDObsv};
    // An axis with no recorded last direction is reported as not positive.
    result.axis1Positive = d_.axis->lastDirectionPositive(AXIS1).valueOr(false);
    result.axis2Positive = d_.axis->lastDirectionPositive(AXIS2).valueOr(false);
    MzLog("AutoAlign: target (%.6f, %.6f) kind %d: %s", target.coord.coord1, target.coord.coord2,
          static_cast<int>(target.type), result.sampled ? "sampled" : "not sampled");
    d_.output->sampleDone(result);
}

void AutoAlignTask::clearSamples()
{
    // Only the sync manager's samples are cleared; the current model stays until new samples
    // replace it.
    d_.syncManager->clearSamples();
    text(tr(QT_TRANSLATE_NOOP("mount", "Cleared previous samples")));
}

}  // namespace Telk
