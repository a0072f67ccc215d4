#pragma once

// Waiting for the end of a Go-To the whole application was asked for. A
// refused Go-To never ends: its refusal ends the wait at once and the test
// fails saying why, instead of after the wait's bound.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/WaitUntil.h"
#include "core/log/MzLog.h"
#include "core/time/IClock.h"
#include "mount/object/IMount.h"
#include "mount/tasks/MountTarget.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk::Test {

// The Go-Tos refused while it lives (since it was made or last cleared).
// Every refusal is written to the log, by the mount, by the task manager
// that runs its task, or by the page or server that refuses before asking
// it, whatever else tells the user (a toast for the Sun, a page's state or
// a false result for the altitude limits, nothing for a stop that came
// first): the log is where all of them are seen.
class GoToRefusals {
public:
    GoToRefusals()
    {
        // A thread that logs may still hold the sink a moment after it is
        // removed: what it writes to is shared with it.
        sink_ = MzLogAddSink([seen = seen_](const char* line) {
            if (!isRefusal(line))
                return;
            std::lock_guard<std::mutex> lock(seen->mutex);
            seen->lines.emplace_back(line);
        });
    }
    ~GoToRefusals() { MzLogRemoveSink(sink_); }
    GoToRefusals(const GoToRefusals&) = delete;
    GoToRefusals& operator=(const GoToRefusals&) = delete;

    // Refusals before this no longer count.
    void clear()
    {
        std::lock_guard<std::mutex> lock(seen_->mutex);
        seen_->lines.clear();
    }
    // The first refusal that counts, as the log says it.
    std::optional<std::string> first() const
    {
        std::lock_guard<std::mutex> lock(seen_->mutex);
        if (seen_->lines.empty())
            return std::nullopt;
        return seen_->lines.front();
    }

    // A log line that tells of a Go-To refused or not started: "Go-To:
    // Go-To refused: the target is too close to the Sun", "Go-To 'x'
    // refused: outside the altitude limits", "MzaServer: Go-To to ...
    // refused: ...", "Mount: Go-To 'x' not started: a stop came after it
    // was asked"; or the task manager's word on a Go-To's task that it
    // would not start or run, or could not: "Mount task 'slto' not started:
    // ...", "Mount task 'slto' not run: ...", "Mount task 'slto' could not
    // get a thread: ...".
    static bool isRefusal(const std::string& line)
    {
        const auto has = [&line](const std::string& part) { return line.find(part) != std::string::npos; };
        if (has("Go-To") && (has(" refused") || has("not started")))
            return true;
        static const std::string goToTask = "Mount task '" + mountTaskTagText(MountTaskTag::SlewTo) + "' ";
        return has(goToTask + "not started") || has(goToTask + "not run") || has(goToTask + "could not get a thread");
    }

private:
    struct Seen {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
    int sink_ = 0;
};

// Runs the events until `reached` holds: a Go-To's end, or a point on its
// way. A Go-To refused meanwhile (or since `refusals` was last cleared)
// fails at once with the refusal's text; the bound only guards a broken
// run.
inline testing::AssertionResult waitOnGoTo(const GoToRefusals& refusals, const std::function<bool()>& reached,
                                           std::chrono::milliseconds bound = std::chrono::seconds(60))
{
    std::optional<std::string> refused;
    const bool done = waitUntil(
        [&] {
            if (reached())
                return true;
            refused = refusals.first();
            return refused.has_value();
        },
        bound);
    if (refused)
        return testing::AssertionFailure() << "the Go-To was refused: " << *refused;
    if (!done)
        return testing::AssertionFailure() << "the Go-To did not get there within "
                                           << std::chrono::duration_cast<std::chrono::seconds>(bound).count() << " s";
    return testing::AssertionSuccess();
}

// A target of axis positions, in degrees, as the terrestrial objects of the
// pages make them.
inline MountTarget axisTarget(const std::string& name, double axis1Deg, double axis2Deg)
{
    return {name, {{axis1Deg * M_PI / 180, axis2Deg * M_PI / 180}, CoordType_MountAxis}, TrackingRate::Sidereal};
}

// Whether the mount may go to every target at the clock's time, by the
// mount's own checks (the Sun guard, the altitude limits): asked before a
// test's Go-Tos, so that targets or a moment changed later fail here,
// naming the target and why, rather than as a refused Go-To on the way.
inline testing::AssertionResult mayGoToEach(IMount& mount, const std::vector<MountTarget>& targets,
                                            const IClock& clock)
{
    for (const MountTarget& target : targets) {
        const Nullable<SlewToProhibition_::E> why = mount.slewToProhibition(target);
        if (!why.hasValue())
            continue;
        const QString at = QDateTime::fromMSecsSinceEpoch(clock.unixMs(), QTimeZone::utc()).toString(Qt::ISODate);
        return testing::AssertionFailure()
            << "'" << target.name << "' at (" << target.coord.coord.coord1 * 180 / M_PI << ", "
            << target.coord.coord.coord2 * 180 / M_PI << ") degrees, kind " << static_cast<int>(target.coord.type)
            << ", is "
            << (why.value() == SlewToProhibition_::TooCloseToSun ? "too close to the Sun"
                                                                 : "outside the altitude limits")
            << " at " << at.toStdString() << ": choose targets clear of it at the test's moment, or another moment";
    }
    return testing::AssertionSuccess();
}

}  // namespace Telk::Test
