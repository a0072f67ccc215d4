// The mount object over the link's emulator, built by the real factory:
// Go-To, tracking, slews, park and guiding, in virtual time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <functional>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <limits>
#include <memory>

#include "common/HoldsEveryInt.h"
#include "common/TestAngles.h"
#include "core/math/Angles.h"
#include "link/protocol/AxisMotionConstants.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/GoToGate.h"
#include "common/WaitUntil.h"
#include "mount/fakes/MountWorld.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/tasks/TrailPointsTask.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using Telk::Test::waitUntil;
using namespace Telk::Test::Angles;
using Telk::AxisMotion::kSiderealRateRps;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Rig {
    explicit Rig(MountMode_::E mode = MountMode_::EQ) : mount(world.makeEmulatedMount(mode))
    {
        EXPECT_NE(mount, nullptr);
        mount->slewToDoneListeners.append([this](CmdRet r) { onGoToDone(r); });
    }
    void onGoToDone(CmdRet r)
    {
        log.add(r.ok() ? "goto ok" : "goto failed");
        // One-shot: listen again for the next Go-To.
        mount->slewToDoneListeners.append([this](CmdRet next) { onGoToDone(next); });
    }

    std::uint32_t task(MountResource r) { return mount->lastTask(r); }
    bool axesAre(std::uint32_t first, std::uint32_t second)
    {
        return task(MountResource::Axis1) == first && task(MountResource::Axis2) == second;
    }
    // Waits for the n-th Go-To to end and for the axes' motion after it.
    bool goToEnds(int n, std::uint32_t first, std::uint32_t second)
    {
        return log.waitFor("goto ok", n) && pollUntil([&] { return !mount->slewingTo() && axesAre(first, second); });
    }
    MountTarget skyTarget(double azDeg, double altDeg, TrackingRate rate = TrackingRate::Sidereal)
    {
        return MountTarget{"star", {world.rdJNowAt(azDeg * kDeg, altDeg * kDeg), RDJNow}, rate};
    }

    MountWorld world;
    std::shared_ptr<Mount> mount;
    EventLog log;
};

}  // namespace

// A Go-To to a star ends tracking it at the star's rate; one to a fixed
// place in the sky (observed azimuth and altitude) ends with the axes
// standing. Either way the mount points where it was sent.
TEST(MountGoTo, EndsTrackingAStarAndStandingAtAFixedPlace)
{
    struct Case {
        const char* what;
        bool star;
        TrackingRate rate;
        bool tracking;
        std::uint32_t axis2;
    };
    const Case cases[] = {
        {"star, lunar rate", true, TrackingRate::Lunar, true, MountTaskTag::AxisStop},
        {"fixed azimuth and altitude", false, TrackingRate::Sidereal, false, MountTaskTag::AxisStop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        // The star stays between 45 and 58 degrees up all night here, so
        // however much virtual time passes before the Go-To's first step
        // (the position polling it asks for may start first), it is never
        // out of reach.
        const MountTarget target =
            c.star ? r.skyTarget(0, 45, c.rate) : MountTarget{"mark", {{200 * kDeg, 50 * kDeg}, AzAltObsv}, c.rate};
        ASSERT_TRUE(r.mount->slewToAsync(target));
        const std::uint32_t axis1 = c.tracking ? MountTaskTag::Tracking : MountTaskTag::AxisStop;
        ASSERT_TRUE(r.goToEnds(1, axis1, c.axis2));
        EXPECT_EQ(r.mount->trackingEnabled(), c.tracking);
        EXPECT_EQ(r.mount->realTracking(), c.tracking);
        if (c.star) {
            EXPECT_EQ(r.mount->trackingRate(), Nullable<TrackingRate>(c.rate));
        }
        EXPECT_FALSE(r.mount->slewToTarget().hasValue());

        // Time runs on in leaps while the position is polled during the
        // Go-To, so a star's hour angle is not compared; its declination and
        // a fixed place are.
        const CmdResp<U_ASTRO_COORD> at = r.mount->readHDObsv();
        ASSERT_TRUE(at.isOk());
        const U_ASTRO_COORD want = r.world.astroCalc->calcCoord(target.coord, HDObsv).coord;
        if (c.star) {
            EXPECT_NEAR(at.value().coord2, want.coord2, 3 * kArcmin);
        } else {
            EXPECT_LT(angularSeparation(at.value(), want), 3 * kArcmin);
        }
    }
}

// Whoever hears of a Go-To's end may start the next one at once (a
// procedure's next star, a client's next target): the end's own follow-up
// (tracking on, the axes idled) must not end the new Go-To again.
TEST(MountGoTo, AGoToStartedAtTheEndOfTheLastRunsToItsEnd)
{
    Rig r;
    const MountTarget next = r.skyTarget(100, 40);
    r.mount->slewToDoneListeners.append([&](CmdRet first) {
        if (first.ok())
            r.mount->slewToAsync(next);
    });
    ASSERT_TRUE(r.mount->slewToAsync(r.skyTarget(200, 50)));
    ASSERT_TRUE(r.goToEnds(2, MountTaskTag::Tracking, MountTaskTag::AxisStop));
    EXPECT_EQ(r.log.count("goto failed"), 0);
    const CmdResp<U_ASTRO_COORD> at = r.mount->readHDObsv();
    ASSERT_TRUE(at.isOk());
    EXPECT_NEAR(at.value().coord2, r.world.astroCalc->calcCoord(next.coord, HDObsv).coord.coord2, 3 * kArcmin);
}

// A procedure hears of a Go-To's end through a callback that takes its own
// lock, and it may start a Go-To from the main thread while it holds that
// lock. The mount must not hold its own lock while it calls the listeners:
// the two threads would then wait for each other for ever.
TEST(MountGoTo, AGoToFromAnotherThreadIsNotHeldBackByAListenerOfTheLastEnd)
{
    Rig r;
    std::mutex ownerLock;
    std::unique_lock<std::mutex> held(ownerLock);
    std::promise<void> ending;
    r.mount->slewToDoneListeners.append([&](CmdRet) {
        ending.set_value();
        const std::lock_guard<std::mutex> wait(ownerLock);
    });
    ASSERT_TRUE(r.mount->slewToAsync(r.skyTarget(200, 50)));
    ASSERT_EQ(ending.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);

    std::future<bool> next = std::async(std::launch::async, [&] { return r.mount->slewToAsync(r.skyTarget(100, 40)); });
    const bool startedWhileTheListenerWaits = next.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    held.unlock();
    EXPECT_TRUE(startedWhileTheListenerWaits);
    EXPECT_TRUE(next.get());
    ASSERT_TRUE(r.goToEnds(2, MountTaskTag::Tracking, MountTaskTag::AxisStop));
}

TEST(MountGoTo, RefusesTargetsOutsideTheAltitudeRangeAndPositionsThatAreNotNumbers)
{
    struct Case {
        const char* what;
        AstroCoord coord;
        bool accepted;
        bool toldUser;
    };
    Rig r;
    const Case cases[] = {
        {"below the minimum", {r.world.rdJNowAt(90 * kDeg, -2 * kDeg), RDJNow}, false, false},
        {"above the maximum", {r.world.rdJNowAt(90 * kDeg, 80 * kDeg), RDJNow}, false, false},
        {"right ascension not a number", {{kNaN, 0.3}, RDJNow}, false, true},
        {"infinite altitude", {{1.0, std::numeric_limits<double>::infinity()}, AzAltObsv}, false, true},
        {"axis positions pointing below the horizon", {{0.0, -1.2}, CoordType_MountAxis}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.world.messages->clear();
        const std::uint32_t before = r.task(MountResource::Axis1);
        EXPECT_EQ(r.mount->slewToAsync(MountTarget{"t", c.coord, TrackingRate::Sidereal}), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(r.task(MountResource::Axis1), before);
        }
        EXPECT_EQ(r.world.messages->texts().size(), c.toldUser ? 1u : 0u);
    }
    ASSERT_TRUE(r.goToEnds(1, MountTaskTag::AxisStop, MountTaskTag::AxisStop));
}

// With tracking running, another rate restarts the tracking task at it.
// A planetarium's user picks a new target while the mount is still on its
// way to the last one: the new Go-To replaces the running one and is not
// pushed out by the stop or tracking the replaced one would start.
TEST(MountGoTo, ANewGoToReplacesARunningOne)
{
    MountWorld world;
    // The listener re-arms itself for every Go-To's end and may still be
    // called after the test body while the world takes the mount down, so it
    // owns the log it writes to and holds the mount and itself only weakly.
    const auto logOwner = std::make_shared<EventLog>();
    EventLog &log = *logOwner;
    const std::shared_ptr<GoToGate> gate = GoToGate::install(*world.cancellable);
    const std::shared_ptr<Mount> mount = world.makeEmulatedMount(MountMode_::EQ);
    ASSERT_NE(mount, nullptr);
    gate->watch(mount.get());
    const auto record = std::make_shared<std::function<void(CmdRet)>>();
    *record = [logOwner, weakMount = std::weak_ptr<Mount>(mount),
               weakSelf = std::weak_ptr<std::function<void(CmdRet)>>(record)](CmdRet r) {
        logOwner->add(r.ok() ? "goto ok" : "goto ended");
        const auto self = weakSelf.lock();
        const auto m = weakMount.lock();
        if (self && m) {
            m->slewToDoneListeners.append(*self);
        }
    };
    mount->slewToDoneListeners.append(*record);

    const MountTarget first{"first", {world.rdJNowAt(200 * kDeg, 50 * kDeg), RDJNow}};
    const MountTarget second{"second", {world.rdJNowAt(120 * kDeg, 40 * kDeg), RDJNow}};
    ASSERT_TRUE(mount->slewToAsync(first));
    ASSERT_TRUE(pollUntil([&] { return mount->slewingTo(); }));
    ASSERT_TRUE(mount->slewToAsync(second));
    gate->release();

    ASSERT_TRUE(log.waitFor("goto ok"));
    EXPECT_TRUE(pollUntil([&] { return !mount->slewingTo(); }));
    const U_ASTRO_COORD at = mount->readHDObsv().value();
    EXPECT_NEAR(at.coord2, world.astroCalc->calcCoord(second.coord, HDObsv).coord.coord2, 3 * kArcmin);
    gate->watch(nullptr);
}

TEST(MountTracking, ANewRateRestartsRunningTracking)
{
    Rig r;
    ASSERT_TRUE(r.mount->slewToAsync(r.skyTarget(120, 40, TrackingRate::Lunar)));
    ASSERT_TRUE(r.goToEnds(1, MountTaskTag::Tracking, MountTaskTag::AxisStop));
    EXPECT_EQ(r.mount->trackingRate(), Nullable<TrackingRate>(TrackingRate::Lunar));

    auto axis = r.world.connectedAxis->get();
    ASSERT_NE(axis, nullptr);
    r.mount->setTrackingRate(TrackingRate::Solar);
    ASSERT_TRUE(pollUntil([&] { return axis->lastTrackingSpeedRps(AXIS1).hasValue(); }));
    EXPECT_TRUE(pollUntil([&] {
        const Nullable<double> v = axis->lastTrackingSpeedRps(AXIS1);
        return v.hasValue() && std::fabs(v.value() - trackingRateRps(TrackingRate::Solar)) < 1e-12;
    }));
}

// Right after connecting the axes stand: switching tracking on starts it.
TEST(MountTracking, SwitchingOnRightAfterTheConnectStartsTracking)
{
    Rig r;
    r.mount->setTrackingEnabled(true);
    EXPECT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
    r.mount->setTrackingEnabled(false);
    EXPECT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::AxisStop; }));
}

TEST(MountSlew, AStoppedAxisReturnsToWhatTheTrackingSwitchSays)
{
    Rig r;
    r.mount->setTrackingEnabled(true);
    ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
    struct Case {
        AXISID axis;
        std::uint32_t after;
    };
    // Equatorial: the first axis tracks again, the second stands.
    for (const Case& c : {Case{AXIS2, MountTaskTag::AxisStop}, Case{AXIS1, MountTaskTag::Tracking}}) {
        SCOPED_TRACE(c.axis);
        const MountResource res = resourceOfAxis(c.axis);
        r.mount->slewAxisAsync(c.axis, 0.01);
        EXPECT_EQ(r.task(res), MountTaskTag::AxisSlew);
        EXPECT_EQ(r.mount->manualSlewDirection(c.axis), 1);
        r.mount->stopAxisAsync(c.axis);
        EXPECT_EQ(r.task(res), c.after);
        EXPECT_EQ(r.mount->manualSlewDirection(c.axis), 0);
    }
}

// A speed that is not a number is refused with a message and sends nothing.
TEST(MountSlew, ASpeedThatIsNotANumberNeverReachesTheAxes)
{
    Rig r;
    // The mount tells of every task start and end.
    QSignalSpy tasks(r.mount.get(), &IMount::realTrackingChanged);
    for (double bad : {kNaN, std::numeric_limits<double>::infinity()}) {
        r.mount->slewAxisAsync(AXIS1, bad);
        r.mount->moveAxis(AXIS2, bad);
    }
    EXPECT_EQ(tasks.count(), 0);
    EXPECT_EQ(r.world.messages->texts().size(), 4u);
    EXPECT_FALSE(r.mount->setGuidingSpeed(AXIS1, kNaN));
}

// Parking where the mount stands: the Go-To ends at once and that place
// becomes the saved park position; the first motion afterwards removes it
// and says so.
TEST(MountPark, ParkHereThenASlewRemovesTheHibernateData)
{
    Rig r;
    ASSERT_TRUE(r.mount->slewToAsync(r.skyTarget(150, 45)));
    ASSERT_TRUE(r.goToEnds(1, MountTaskTag::Tracking, MountTaskTag::AxisStop));
    const U_ASTRO_COORD here = r.mount->readMountAxis().value();

    r.mount->parkAsync(false);
    ASSERT_TRUE(r.goToEnds(2, MountTaskTag::AxisStop, MountTaskTag::AxisStop));
    ASSERT_TRUE(r.mount->parked());
    const U_ASTRO_COORD park = r.world.perMountData->parkData().value();
    EXPECT_LT(angularSeparation(park, here), 0.01);
    EXPECT_FALSE(r.mount->trackingEnabled());

    r.mount->parkAsync(true);  // parked already: nothing
    r.mount->drainWorker();
    EXPECT_EQ(r.log.count("goto ok"), 2);

    r.world.messages->clear();
    r.mount->slewAxisAsync(AXIS2, 0.01);
    ASSERT_TRUE(pollUntil([&] { return !r.mount->parked(); }));
    EXPECT_FALSE(r.world.perMountData->parkData().hasValue());
    EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{"Hibernate data removed"});
}

TEST(MountPark, UnparkWritesThePositionsAndWithoutParkDataFails)
{
    Rig r;
    EXPECT_EQ(r.mount->unpark(), CmdRetType_::Other);
    const U_ASTRO_COORD park{-1.2, 1.1};
    r.world.perMountData->setParkData(park);
    ASSERT_EQ(r.mount->unpark(), CmdRetType_::Ok);
    EXPECT_FALSE(r.mount->parked());
    const U_ASTRO_COORD now = r.mount->readMountAxis().value();
    EXPECT_NEAR(now.coord1, park.coord1, 1e-9);
    EXPECT_NEAR(now.coord2, park.coord2, 1e-9);
    // Writing the positions is no motion that would count against a park.
    EXPECT_TRUE(r.world.messages->texts().empty());
}

// The table speed nearest to the asked rate is sent and kept per axis; a
// tie keeps the faster speed.
TEST(MountGuiding, TheNearestTableSpeedIsSentAndKept)
{
    struct Case {
        AXISID axis;
        double fraction;
        GuidingSpeed_::E expected;
    };
    const Case cases[] = {
        {AXIS1, 0.3, GuidingSpeed_::X25},
        {AXIS2, 0.0, GuidingSpeed_::X75},  // halfway between 0.5 and 0.75 (below)
        {AXIS1, 5.0, GuidingSpeed_::Sidereal},
        {AXIS2, -1.0, GuidingSpeed_::X125},
    };
    Rig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        const double rate = c.fraction != 0.0 ? c.fraction * kSiderealRateRps
                                              : (Mount::guidingSpeedRps(GuidingSpeed_::X5)
                                                 + Mount::guidingSpeedRps(GuidingSpeed_::X75)) / 2;
        ASSERT_TRUE(r.mount->setGuidingSpeed(c.axis, rate));
        const int stored = c.axis == AXIS1 ? r.world.appCore->autoguiderRate1() : r.world.appCore->autoguiderRate2();
        EXPECT_EQ(stored, c.expected);
        EXPECT_DOUBLE_EQ(r.mount->getGuidingSpeed(c.axis), Mount::guidingSpeedRps(c.expected));
    }
}

// The speed chosen on the page is the one the page shows afterwards.
TEST(MountGuiding, ThePagesChoiceIsKeptOnceSent)
{
    Rig r;
    r.mount->setGuidingSpeed(true, GuidingSpeed_::X125);
    r.mount->setGuidingSpeed(false, GuidingSpeed_::Sidereal);
    r.mount->drainWorker();
    EXPECT_EQ(r.world.appCore->autoguiderRate1(), GuidingSpeed_::X125);
    EXPECT_EQ(r.world.appCore->autoguiderRate2(), GuidingSpeed_::Sidereal);
}

// A page hands over whatever number it holds: one that is no guiding speed
// or pier-side choice is turned away, and the choices made before stay.
TEST(MountPageChoices, ANumberThatIsNoChoiceIsTurnedAway)
{
    static_assert(Telk::Test::HoldsEveryInt<GuidingSpeed_::E>::value
                  && Telk::Test::HoldsEveryInt<FlippingMode_::E>::value);

    Rig r;
    r.mount->setGuidingSpeed(true, GuidingSpeed_::X75);
    r.mount->setGuidingSpeed(false, GuidingSpeed_::X25);
    r.mount->setFlippingMode(FlippingMode_::Yes);
    r.mount->drainWorker();
    for (const int n : {-1, 5, 9, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(n);
        r.mount->setGuidingSpeed(true, static_cast<GuidingSpeed_::E>(n));
        r.mount->setGuidingSpeed(false, static_cast<GuidingSpeed_::E>(n));
        r.mount->setFlippingMode(static_cast<FlippingMode_::E>(n));
        r.mount->drainWorker();
        EXPECT_EQ(r.world.appCore->autoguiderRate1(), GuidingSpeed_::X75);
        EXPECT_EQ(r.world.appCore->autoguiderRate2(), GuidingSpeed_::X25);
        EXPECT_EQ(r.mount->flippingMode(), FlippingMode_::Yes);
    }
}

namespace {

// A trail of `n` points a second apart, from `fromNowMs` on, along the
// right ascension of date of what stands at the azimuth and altitude now.
TrailPointsParam trailAt(Rig& r, double azDeg, double altDeg, unsigned n, long long fromNowMs)
{
    const U_ASTRO_COORD rd = r.world.rdJNowAt(azDeg * kDeg, altDeg * kDeg);
    TrailPointsParam trail;
    trail.name = "pass";
    trail.coordKind = TrailPointsParam::kRaDecOfDate;
    trail.intervalUs = 1000000;
    trail.startUnixMs = r.world.clock->unixMs() + fromNowMs;
    for (unsigned i = 0; i < n; ++i)
        trail.points.push_back({rd.coord1 + 0.1 * kDeg * i, rd.coord2});
    return trail;
}

// What the pages hear of the mount's trails: each progress report, and
// whether every one came on the mount's own thread.
struct TrailHeard {
    explicit TrailHeard(Mount* mount)
    {
        QObject::connect(
            mount, &IMount::trailPointsProgress, &listener,
            [this, mount](const TrailPointsProgress& p) {
                progress.push_back(p);
                onMountsThread = onMountsThread && QThread::currentThread() == mount->thread();
            },
            Qt::DirectConnection);
    }
    // Runs the test thread's events (the mount's own) until the run with
    // an id other than `before` has ended, then once more for the reports
    // posted before its end; that run's task info.
    static Nullable<TrailPointsTaskInfo> ended(Mount& mount, unsigned before)
    {
        const bool ended = waitUntil([&] {
            const Nullable<TrailPointsTaskInfo> info = mount.trailPointsTaskInfo();
            return info && info.value().runId != before && info.value().ended;
        });
        QCoreApplication::processEvents();
        return ended ? mount.trailPointsTaskInfo() : Nullable<TrailPointsTaskInfo>();
    }

    QObject listener;
    std::vector<TrailPointsProgress> progress;
    bool onMountsThread = true;
};

}  // namespace

// Two trails followed one after the other: each run has an id of its own,
// which its task info and each of its progress reports carry, and its
// reports reach the pages on the mount's own thread (the task reports on
// its own). A run counts only points sent: none while it slews ahead and
// waits for the first, every point once the last was sent.
TEST(MountTrail, EachRunIsToldOnTheMountsThreadWithItsOwnIdAndThePointsSent)
{
    Rig r;
    TrailHeard heard(r.mount.get());
    std::vector<unsigned> ids;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        heard.progress.clear();
        ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailAt(r, 150, 45, 5, 60000)));
        const Nullable<TrailPointsTaskInfo> info = TrailHeard::ended(*r.mount, ids.empty() ? 0 : ids.back());
        ASSERT_TRUE(info.hasValue()) << "the trail did not end";
        EXPECT_EQ(info.value().cmdRet.value<CmdRet>(), CmdRetType_::Ok) << info.value().cmdRet_string.toStdString();
        ids.push_back(info.value().runId);

        ASSERT_FALSE(heard.progress.empty());
        bool sent = false;
        for (const TrailPointsProgress& p : heard.progress) {
            EXPECT_EQ(p.runId, ids.back());
            sent = sent || p.state == TrailPointsDetailedState_::Tracking;
            if (!sent) {
                EXPECT_EQ(p.donePoints, 0u) << "counted before a point was sent, in state " << p.state;
            }
        }
        EXPECT_EQ(heard.progress.back(), (TrailPointsProgress{TrailPointsDetailedState_::Tracking, 5, ids.back()}));
    }
    EXPECT_TRUE(heard.onMountsThread);
    EXPECT_NE(ids[0], 0u);
    EXPECT_NE(ids[0], ids[1]);
}

// A trail whose every point is due before the mount can reach it: the
// mount sends none, counts none, and its end says that it was not followed
// (not merely that something unexpected happened).
TEST(MountTrail, ATrailNoPointOfWhichCanBeReachedEndsNotFollowedHavingCountedNone)
{
    Rig r;
    TrailHeard heard(r.mount.get());
    ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailAt(r, 150, 45, 16, -30000)));
    const Nullable<TrailPointsTaskInfo> info = TrailHeard::ended(*r.mount, 0);
    ASSERT_TRUE(info.hasValue()) << "the trail did not end";
    EXPECT_EQ(info.value().cmdRet.value<CmdRet>(), CmdRetType_::Other);
    EXPECT_EQ(info.value().cmdRet_string.toStdString(), TrailPointsTask::kNotFollowed);
    EXPECT_EQ(info.value().totalPoints, 16u);
    for (const TrailPointsProgress& p : heard.progress) {
        EXPECT_NE(p.state, TrailPointsDetailedState_::Tracking);
        EXPECT_EQ(p.donePoints, 0u) << "in state " << p.state;
        EXPECT_EQ(p.runId, info.value().runId);
    }
}
