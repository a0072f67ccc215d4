// A connect to a controller whose axes run, over the real UDP link on
// loopback to the simulated controller and the connect session of the
// application: from the moment the mount is published it reports what the
// controller does. An equatorial first axis at a tracking rate (the
// application ended, or the link dropped, while it tracked) is taken up as
// tracking at that rate without a stop in between; whatever the mount
// cannot take up is stopped and the user told.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mount/fakes/UdpSessionRig.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/tasks/TrackingRate.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;

namespace {

const char* const kStopped = "The mount was moving when it was connected and has been stopped.";
// The simulated controller's count: 4,096,000 steps a turn.
constexpr double kStepsPerRad = 4096000 / (2 * M_PI);
constexpr double kSouth = -0.6;

SimulatedController::Features controllerFeatures(bool extendedCommands)
{
    SimulatedController::Features f = SimulatedController::realController();
    f.extendedCommands = extendedCommands;
    return f;
}

// The controller as a session before this one left it: set up, its axes
// where they were.
struct RunningRig : UdpSessionRig {
    explicit RunningRig(bool extendedCommands = false, MountMode_::E mode = MountMode_::EQ,
                        double latitudeRad = 0.9)
        : UdpSessionRig(ControllerWatch::Timing{}, controllerFeatures(extendedCommands))
    {
        CLocation l;
        l.latitudeRad = latitudeRad;
        world.location->setLocation(l);
        world.connectionSettings->setDualModeChoice(mode == MountMode_::EQ ? DualModeChoice_::UseEQ
                                                                           : DualModeChoice_::UseAZ);
        for (int axis : {0, 1}) {
            simulated.setInitialized(axis, true);
            simulated.setSteps(axis, 1000000);
        }
    }
    std::vector<std::string> framesOf(int axis) const
    {
        std::vector<std::string> out;
        for (const std::string& f : controller.frames())
            if (f.size() >= 3 && f[2] == static_cast<char>('1' + axis))
                out.push_back(f);
        return out;
    }
    // Frames that stop the axis or start it afresh, in either command set.
    std::vector<std::string> stopsOrStarts(int axis) const
    {
        std::vector<std::string> out;
        for (const std::string& f : framesOf(axis)) {
            const bool letter = std::string("KLJG").find(f[1]) != std::string::npos;
            const std::string x = std::string("X") + f[2];
            const bool extendedStop =
                f.compare(1, 4, x + "02") == 0 && f.find_first_not_of('0', 5) == std::string::npos;
            const bool extendedGoTo = f.compare(1, 4, x + "04") == 0;
            if (letter || extendedStop || extendedGoTo)
                out.push_back(f);
        }
        return out;
    }
    // The first axis was sent a speed: the letters' period, or the extended
    // speed.
    bool speedSent(int axis) const
    {
        for (const std::string& f : framesOf(axis))
            if (f[1] == 'I' || f.compare(1, 4, std::string("X") + f[2] + "02") == 0)
                return true;
        return false;
    }
    int positionReads(int axis) const
    {
        int n = 0;
        for (const std::string& f : framesOf(axis))
            if (f[1] == 'j' || f.compare(1, 6, std::string("X") + f[2] + "0003") == 0)
                ++n;
        return n;
    }
};

std::string joined(const std::vector<std::string>& frames)
{
    std::string out;
    for (const std::string& f : frames)
        out += f + " ";
    return out;
}

}  // namespace

// An equatorial first axis found tracking at each rate, in either
// hemisphere and command set: the mount reports tracking at that rate with
// its tracking task holding the axis, and the axis ran on at its speed
// throughout: the tracking task's command changed its speed to the same
// speed, nothing stopped or restarted it. Nobody is told anything.
TEST(ConnectTakesUpMotion, AFirstAxisAtATrackingRateIsTakenUpAsTrackingWithoutAStop)
{
    struct Case {
        const char* what;
        TrackingRate rate;
        double latitudeRad;
        bool extended;
    };
    const Case cases[] = {
        {"sidereal", TrackingRate::Sidereal, 0.9, false},
        {"lunar", TrackingRate::Lunar, 0.9, false},
        {"solar", TrackingRate::Solar, 0.9, false},
        {"sidereal south of the equator", TrackingRate::Sidereal, kSouth, false},
        {"sidereal, extended commands", TrackingRate::Sidereal, 0.9, true},
        {"solar south of the equator, extended commands", TrackingRate::Solar, kSouth, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunningRig r(c.extended, MountMode_::EQ, c.latitudeRad);
        // South of the equator the axis follows the sky the other way round.
        const double sign = c.latitudeRad < 0 ? -1 : 1;
        r.simulated.runAt(0, sign * trackingRateRps(c.rate) * kStepsPerRad);
        const double running = r.simulated.runningSpeed(0).value();

        ASSERT_TRUE(r.connect());
        const std::shared_ptr<Mount> m = r.mount();
        EXPECT_TRUE(m->trackingEnabled());
        EXPECT_EQ(m->trackingRate(), Nullable<TrackingRate>(c.rate));
        EXPECT_EQ(m->lastTask(MountResource::Axis1), MountTaskTag::Tracking);
        EXPECT_TRUE(m->realTracking());
        EXPECT_EQ(m->manualSlewDirection(AXIS1), 0);

        // The tracking task has sent its speed.
        ASSERT_TRUE(pollUntil([&] { return r.speedSent(0); })) << joined(r.framesOf(0));
        EXPECT_TRUE(r.stopsOrStarts(0).empty()) << joined(r.stopsOrStarts(0));
        ASSERT_TRUE(r.simulated.runningSpeed(0).has_value());
        EXPECT_NEAR(r.simulated.runningSpeed(0).value(), running, 1e-4 * std::fabs(running));
        EXPECT_FALSE(r.simulated.moving(1));
        EXPECT_TRUE(r.world.messages->texts().empty());
    }
}

// What the mount cannot take up: a slew, a Go-To it did not start, an
// equatorial second axis, an altazimuth mount's axes. Those axes stand
// when the mount is published, nothing reports them moving, and the user
// is told once; an equatorial first axis at a tracking rate beside them is
// taken up all the same.
TEST(ConnectTakesUpMotion, WhatTheMountCannotTakeUpIsStoppedAndTheUserTold)
{
    const double sidereal = trackingRateRps(TrackingRate::Sidereal) * kStepsPerRad;
    // Two degrees a second: a hand slew.
    const double slew = 2 * M_PI / 180 * kStepsPerRad;
    struct Case {
        const char* what;
        MountMode_::E mode;
        double axis1;  // steps per second, 0 standing; NAN: a Go-To
        double axis2;
        bool tracks;
    };
    const Case cases[] = {
        {"the first axis slewing", MountMode_::EQ, slew, 0, false},
        {"the first axis on a Go-To", MountMode_::EQ, NAN, 0, false},
        {"the first axis at no tracking rate", MountMode_::EQ, sidereal * 1.05, 0, false},
        {"the second axis running", MountMode_::EQ, 0, sidereal, false},
        {"the second axis slewing beside a tracking first axis", MountMode_::EQ, sidereal, -slew, true},
        {"altazimuth, both axes running", MountMode_::AZ, sidereal, sidereal / 2, false},
        {"altazimuth, the first axis running", MountMode_::AZ, sidereal, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunningRig r(false, c.mode);
        const double speeds[2] = {c.axis1, c.axis2};
        for (int axis : {0, 1}) {
            if (std::isnan(speeds[axis]))
                r.simulated.goTo(axis, 4000000);
            else if (speeds[axis] != 0)
                r.simulated.runAt(axis, speeds[axis]);
        }

        ASSERT_TRUE(r.connect());
        const std::shared_ptr<Mount> m = r.mount();
        EXPECT_EQ(m->trackingEnabled(), c.tracks);
        EXPECT_EQ(m->realTracking(), c.tracks);
        EXPECT_EQ(r.simulated.moving(0), c.tracks);
        EXPECT_FALSE(r.simulated.moving(1));
        EXPECT_FALSE(m->slewingTo());
        EXPECT_EQ(m->manualSlewDirection(AXIS1), 0);
        EXPECT_EQ(m->manualSlewDirection(AXIS2), 0);
        EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kStopped});
        if (c.tracks)
            EXPECT_TRUE(r.stopsOrStarts(0).empty()) << joined(r.stopsOrStarts(0));
    }
}

// Both axes standing: the connect sends nothing but its reads, does not
// read on to measure a speed, and tells nobody anything.
TEST(ConnectTakesUpMotion, StandingAxesAreOnlyRead)
{
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended commands" : "letter commands");
        RunningRig r(extended);
        ASSERT_TRUE(r.connect());
        const std::shared_ptr<Mount> m = r.mount();
        EXPECT_FALSE(m->trackingEnabled());
        EXPECT_FALSE(m->realTracking());
        for (int axis : {0, 1}) {
            EXPECT_TRUE(r.stopsOrStarts(axis).empty()) << joined(r.stopsOrStarts(axis));
            EXPECT_FALSE(r.speedSent(axis));
        }
        EXPECT_LE(r.positionReads(0), 2);
        EXPECT_TRUE(r.world.messages->texts().empty());
    }
}
