// A connect to a controller whose axes run, over the real UDP link on
// loopback to the simulated controller and the connect session of the
// application: from the moment the mount is published it reports what the
// controller does. An equatorial first axis at a tracking rate (the
// application ended, or the link dropped, while it tracked) is taken up as
// tracking at that rate without a stop in between; whatever the mount
// cannot take up is stopped and the user told.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "mount/fakes/TranslatedTexts.h"
#include "mount/fakes/UdpSessionRig.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/tasks/TrackingRate.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;

namespace {

const char* const kStopped = "The mount was moving when it was connected and has been stopped.";
const char* const kSecondStopped = "The second axis was moving when the mount was connected and has been stopped.";
// The simulated controller's count: 4,096,000 steps a turn.
constexpr double kStepsPerRad = 4096000 / (2 * M_PI);
constexpr double kSouth = -0.6;

// The count the controller keeps: its steps a turn, and whether it reports
// the count as it stands or as it stood at its last refresh, made on a
// timer every refreshMinMs to refreshMaxMs.
struct KeptCount {
    int stepsPerRev = 4096000;
    int refreshMinMs = 0;
    int refreshMaxMs = 0;
};

SimulatedController::Features controllerFeatures(bool extendedCommands, const KeptCount& count)
{
    SimulatedController::Features f = SimulatedController::realController();
    f.extendedCommands = extendedCommands;
    f.stepsPerRev = count.stepsPerRev;
    f.countRefreshMinMs = count.refreshMinMs;
    f.countRefreshMaxMs = count.refreshMaxMs;
    return f;
}

// The controller as a session before this one left it: set up, its axes
// where they were. Every frame it took is journaled with its reply and
// where its axes stood once it had answered.
struct RunningRig : UdpSessionRig {
    explicit RunningRig(bool extendedCommands = false, MountMode_::E mode = MountMode_::EQ,
                        double latitudeRad = 0.9, const KeptCount& count = {})
        : UdpSessionRig(ControllerWatch::Timing{}, controllerFeatures(extendedCommands, count)),
          stepsPerRad(count.stepsPerRev / (2 * M_PI))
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
        line->watchFrames([this](const std::string& frame, const std::string& reply) {
            const Entry e{frame, reply, {simulated.steps(0), simulated.steps(1)}, std::chrono::steady_clock::now()};
            std::lock_guard<std::mutex> lock(journalMutex_);
            journal_.push_back(e);
        });
    }
    ~RunningRig() { line->watchFrames(nullptr); }

    const double stepsPerRad;

    // Each axis at its speed in steps per second: 0 standing, NAN on a
    // Go-To.
    void runAxes(double axis1, double axis2)
    {
        const double speeds[2] = {axis1, axis2};
        for (int axis : {0, 1}) {
            if (std::isnan(speeds[axis]))
                simulated.goTo(axis, 4000000);
            else if (speeds[axis] != 0)
                simulated.runAt(axis, speeds[axis]);
        }
    }

    struct Entry {
        std::string frame;
        std::string reply;
        int steps[2];
        std::chrono::steady_clock::time_point at;
    };
    std::vector<Entry> journal()
    {
        std::lock_guard<std::mutex> lock(journalMutex_);
        return journal_;
    }
    static bool ofAxis(const std::string& f, int axis) { return f.size() >= 3 && f[2] == static_cast<char>('1' + axis); }
    static bool isStatusRead(const std::string& f) { return f.size() >= 2 && f[1] == 'f'; }
    static bool isPositionRead(const std::string& f, int axis)
    {
        return ofAxis(f, axis) && (f[1] == 'j' || f.compare(1, 6, std::string("X") + f[2] + "0003") == 0);
    }
    static bool isStop(const std::string& f, int axis)
    {
        if (!ofAxis(f, axis))
            return false;
        const std::string x = std::string("X") + f[2];
        return f[1] == 'K' || f[1] == 'L'
               || (f.compare(1, 4, x + "02") == 0 && f.find_first_not_of('0', 5) == std::string::npos);
    }
    // The count a position read's reply gave: six hexadecimal digits, least
    // significant byte first, from the middle of the range, or eight, most
    // significant first, of the extended read.
    static std::optional<int> countIn(const Entry& e)
    {
        if (e.reply.size() < 2 || e.reply[0] != '=')
            return std::nullopt;
        const std::string d = e.reply.substr(1, e.reply.find('\r') - 1);
        if (e.frame[1] == 'j' && d.size() == 6) {
            const auto byte = [&](int i) { return static_cast<int>(std::stoul(d.substr(2 * i, 2), nullptr, 16)); };
            return (byte(0) | (byte(1) << 8) | (byte(2) << 16)) - SimulatedController::kOffset;
        }
        if (d.size() == 8)
            return static_cast<int>(static_cast<std::uint32_t>(std::stoul(d, nullptr, 16)));
        return std::nullopt;
    }
    // What the connect did to a running axis, by the controller's journal:
    // the position reads of the first axis the connect made before the
    // axis's stop, how often the count they gave changed after the
    // connect's first status read of the axis and whether the last of them
    // gave a new count, and how far and how long the axis ran on from that
    // status read to its stop.
    struct RanOn {
        bool stopped = false;
        int firstAxisReads = 0;
        int countChanges = 0;
        bool lastReadANewCount = false;
        double degrees = 0;
        double seconds = 0;
    };
    RanOn ranOn(int axis)
    {
        RanOn out;
        const std::vector<Entry> j = journal();
        const Entry* firstStatus = nullptr;
        std::optional<int> lastCount;
        for (const Entry& e : j) {
            if (!firstStatus && isStatusRead(e.frame) && ofAxis(e.frame, axis))
                firstStatus = &e;
            if (isStop(e.frame, axis)) {
                out.stopped = true;
                if (firstStatus) {
                    out.degrees = std::fabs(e.steps[axis] - firstStatus->steps[axis]) / stepsPerRad * 180 / M_PI;
                    out.seconds = std::chrono::duration<double>(e.at - firstStatus->at).count();
                }
                break;
            }
            if (isPositionRead(e.frame, 0)) {
                ++out.firstAxisReads;
                const std::optional<int> count = countIn(e);
                out.lastReadANewCount = firstStatus && lastCount && count && *count != *lastCount;
                if (out.lastReadANewCount)
                    ++out.countChanges;
                if (count)
                    lastCount = count;
            }
        }
        return out;
    }
    std::vector<std::string> framesOf(int axis) const
    {
        std::vector<std::string> out;
        for (const std::string& f : controller.frames())
            if (ofAxis(f, axis))
                out.push_back(f);
        return out;
    }
    // Frames that stop the axis or start it afresh, in either command set.
    std::vector<std::string> stopsOrStarts(int axis) const
    {
        std::vector<std::string> out;
        for (const std::string& f : framesOf(axis)) {
            const bool start = f[1] == 'J' || f[1] == 'G' || f.compare(1, 4, std::string("X") + f[2] + "04") == 0;
            if (start || isStop(f, axis))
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
        for (const std::string& f : controller.frames())
            if (isPositionRead(f, axis))
                ++n;
        return n;
    }
    // Cancels the connect, as closing its pop-up does, or quits (the
    // session goes, and joins its worker): the frames the controller took
    // from then on, and how long the attempt ran on.
    struct AfterCancel {
        std::vector<std::string> frames;
        double ranOnSeconds = 0;
    };
    AfterCancel cancelOrQuit(bool quit)
    {
        const std::size_t atCancel = controller.frames().size();
        const auto cancelled = std::chrono::steady_clock::now();
        if (quit) {
            session.reset();
        } else {
            session->cancelSession();
            session->drainWorker();
        }
        AfterCancel out;
        out.ranOnSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count();
        // The abandoned mount goes on the main thread.
        QCoreApplication::processEvents();
        const std::vector<std::string> frames = controller.frames();
        out.frames.assign(frames.begin() + static_cast<std::ptrdiff_t>(atCancel), frames.end());
        return out;
    }

private:
    std::mutex journalMutex_;
    std::vector<Entry> journal_;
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

// A controller that refreshes the count it reports on a timer, every 100
// to 200 ms: a tracking first axis's count stands between refreshes and
// jumps at each. At few and at many steps a turn, in either command set,
// the connect reads on and takes the tracking up at each rate: nothing
// stops or restarts the axis, nobody is told anything, and the rate taken
// up is the one it runs at or, only where ten seconds of the count's
// changes could not tell the sidereal rate from the solar one, the nearest
// (0.27 % off, never a stop).
TEST(ConnectTakesUpMotion, AFirstAxisWhoseCountIsRefreshedOnATimerIsTakenUpAndNeverStopped)
{
    struct Case {
        TrackingRate rate;
        int stepsPerRev;
        bool extended;
    };
    const Case cases[] = {
        {TrackingRate::Sidereal, 4096000, false}, {TrackingRate::Lunar, 4096000, false},
        {TrackingRate::Solar, 4096000, false},    {TrackingRate::Sidereal, 16384000, true},
        {TrackingRate::Lunar, 16384000, true},    {TrackingRate::Solar, 16384000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stepsPerRev) + " steps a turn, rate " + std::to_string(int(c.rate)));
        Telk::Test::LogCapture log;
        RunningRig r(c.extended, MountMode_::EQ, 0.9, KeptCount{c.stepsPerRev, 100, 200});
        r.simulated.runAt(0, trackingRateRps(c.rate) * r.stepsPerRad);
        const double running = r.simulated.runningSpeed(0).value();

        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(r.connect());
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::shared_ptr<Mount> m = r.mount();
        const bool settled = !log.contains(", not settled");
        EXPECT_FALSE(log.contains("Mount: the first axis turns far"));
        EXPECT_TRUE(m->trackingEnabled());
        ASSERT_TRUE(m->trackingRate().hasValue());
        const TrackingRate taken = m->trackingRate().value();
        if (settled || c.rate == TrackingRate::Lunar) {
            EXPECT_EQ(taken, c.rate);
        } else {
            EXPECT_NE(taken, TrackingRate::Lunar);
        }
        EXPECT_EQ(m->lastTask(MountResource::Axis1), MountTaskTag::Tracking);
        EXPECT_TRUE(m->realTracking());

        ASSERT_TRUE(pollUntil([&] { return r.speedSent(0); })) << joined(r.framesOf(0));
        EXPECT_TRUE(r.stopsOrStarts(0).empty()) << joined(r.stopsOrStarts(0));
        ASSERT_TRUE(r.simulated.runningSpeed(0).has_value());
        EXPECT_NEAR(r.simulated.runningSpeed(0).value(), running, 0.003 * running);
        EXPECT_TRUE(r.world.messages->texts().empty());
        std::printf("count refreshed every 100-200 ms, %d steps a turn, rate %d: taken up at rate %d (%s) in a "
                    "connect of %.2f s, %d position reads\n",
                    c.stepsPerRev, int(c.rate), int(taken), settled ? "settled" : "not settled", took,
                    r.positionReads(0));
    }
}

// What the mount cannot take up: a slew, a Go-To it did not start, an
// equatorial second axis, an altazimuth mount's axes. Those axes stand
// when the mount is published, nothing reports them moving, and the user
// is told once, in words that name only the second axis where the first
// still runs to be read; an equatorial first axis at a tracking rate
// beside them is taken up all the same.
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
        {"the first axis at twice the sidereal rate", MountMode_::EQ, sidereal * 2, 0, false},
        {"the second axis running", MountMode_::EQ, 0, sidereal, false},
        {"the second axis slewing beside a tracking first axis", MountMode_::EQ, sidereal, -slew, true},
        {"altazimuth, both axes running", MountMode_::AZ, sidereal, sidereal / 2, false},
        {"altazimuth, the first axis running", MountMode_::AZ, sidereal, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunningRig r(false, c.mode);
        r.runAxes(c.axis1, c.axis2);

        ASSERT_TRUE(r.connect());
        const std::shared_ptr<Mount> m = r.mount();
        EXPECT_EQ(m->trackingEnabled(), c.tracks);
        EXPECT_EQ(m->realTracking(), c.tracks);
        EXPECT_EQ(r.simulated.moving(0), c.tracks);
        EXPECT_FALSE(r.simulated.moving(1));
        EXPECT_FALSE(m->slewingTo());
        EXPECT_EQ(m->manualSlewDirection(AXIS1), 0);
        EXPECT_EQ(m->manualSlewDirection(AXIS2), 0);
        // Where the first axis runs on, the user is told that only the
        // second axis was stopped.
        EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{c.tracks ? kSecondStopped : kStopped});
        if (c.tracks) {
            EXPECT_TRUE(r.stopsOrStarts(0).empty()) << joined(r.stopsOrStarts(0));
        }
    }
}

// Both messages are said, finished, in every language the application
// offers, each in its own words.
TEST(ConnectTakesUpMotion, WhatWasStoppedIsToldInEveryLanguage)
{
    const std::vector<QString> codes = offeredLanguages();
    ASSERT_GT(codes.size(), 1u) << "no translation list";
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const Said all = saidIn(code, kStopped);
        const Said second = saidIn(code, kSecondStopped);
        EXPECT_TRUE(all.finished);
        EXPECT_TRUE(second.finished);
        EXPECT_FALSE(second.text.isEmpty());
        EXPECT_NE(second.text, all.text);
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

// A slew the connect finds is stopped at once, by the controller's own
// journal: the second axis slewing at 2 degrees a second beside a tracking
// first axis is stopped before the first axis's rate is read (no position
// read of it but the connect's own comes first), and a first axis slewing at
// 2 degrees a second is stopped as soon as three readings show it far
// faster than every tracking rate, long before the two seconds that tell
// the rates apart, also where the controller refreshes the count it
// reports on a timer. In either command set.
TEST(ConnectTakesUpMotion, ASlewIsStoppedBeforeTheRateIsRead)
{
    const double sidereal = trackingRateRps(TrackingRate::Sidereal) * kStepsPerRad;
    const double slew = 2 * M_PI / 180 * kStepsPerRad;
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "extended commands" : "letter commands");
        {
            SCOPED_TRACE("the second axis slewing beside a tracking first axis");
            RunningRig r(extended);
            r.simulated.runAt(0, sidereal);
            r.simulated.runAt(1, slew);
            ASSERT_TRUE(r.connect());
            const RunningRig::RanOn second = r.ranOn(1);
            ASSERT_TRUE(second.stopped);
            EXPECT_EQ(second.firstAxisReads, 1) << "the first axis's rate was read while the second slewed";
            EXPECT_FALSE(r.simulated.moving(1));
            EXPECT_TRUE(r.mount()->trackingEnabled());
            EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kSecondStopped});
            std::printf("second axis slewing at 2 deg/s: ran on %.3f deg, %.3f s after its first status read\n",
                        second.degrees, second.seconds);
        }
        {
            SCOPED_TRACE("the first axis slewing");
            RunningRig r(extended);
            r.simulated.runAt(0, -slew);
            ASSERT_TRUE(r.connect());
            const RunningRig::RanOn first = r.ranOn(0);
            ASSERT_TRUE(first.stopped);
            // The connect's own read, then three readings of the rate; a
            // loaded machine may need a reading or two more.
            EXPECT_GE(first.firstAxisReads, 1 + 3);
            EXPECT_LE(first.firstAxisReads, 1 + 5);
            EXPECT_FALSE(r.simulated.moving(0));
            EXPECT_FALSE(r.mount()->trackingEnabled());
            EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kStopped});
            std::printf("first axis slewing at 2 deg/s: %d readings, ran on %.3f deg, %.3f s after its first status "
                        "read\n",
                        first.firstAxisReads, first.degrees, first.seconds);
        }
        {
            // The count refreshed every 150 ms stands between refreshes: the
            // slew shows in three counts, the connect's own reading's and
            // two changes, or one more where a refresh came between that
            // reading and the rate reading's first. The stop follows the
            // reading of the last at once: three refreshes, 0.45 s, and a
            // reading's pause at most.
            SCOPED_TRACE("the first axis slewing, its count refreshed every 150 ms");
            RunningRig r(extended, MountMode_::EQ, 0.9, KeptCount{4096000, 150, 150});
            r.simulated.runAt(0, slew);
            ASSERT_TRUE(r.connect());
            const RunningRig::RanOn first = r.ranOn(0);
            ASSERT_TRUE(first.stopped);
            EXPECT_GE(first.countChanges, 2);
            EXPECT_LE(first.countChanges, 3);
            EXPECT_TRUE(first.lastReadANewCount);
            EXPECT_FALSE(r.simulated.moving(0));
            EXPECT_FALSE(r.mount()->trackingEnabled());
            EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kStopped});
            std::printf("first axis slewing at 2 deg/s, its count refreshed every 150 ms: %d readings, %d changes of "
                        "the count, ran on %.3f deg, %.3f s after its first status read\n",
                        first.firstAxisReads, first.countChanges, first.degrees, first.seconds);
        }
    }
}

// The user cancels the connect while it reads the first axis's rate (the
// second axis, found slewing, already stopped), or quits the application
// then (the session goes, and joins its worker): the attempt ends at once.
// After the cancel the controller is sent nothing more than the readings
// that may be on their way (no tracking speed, no stop), the stop made
// before stays told and nothing else is told, and the session reads
// neither "Connected" nor "Cannot Connect". Connect, pressed again, takes
// the tracking up.
TEST(ConnectTakesUpMotion, ACancelDuringTheRateReadingEndsTheAttemptAndSendsNothingMore)
{
    const double sidereal = trackingRateRps(TrackingRate::Sidereal) * kStepsPerRad;
    const double slew = 2 * M_PI / 180 * kStepsPerRad;
    for (const bool quit : {false, true}) {
        for (const bool extended : {false, true}) {
            SCOPED_TRACE(quit ? "quit" : "cancelled");
            SCOPED_TRACE(extended ? "extended commands" : "letter commands");
            RunningRig r(extended);
            r.simulated.runAt(0, sidereal);
            r.simulated.runAt(1, -slew);
            r.session->startNextAction();
            // The reading is under way: the connect's own read and five more.
            ASSERT_TRUE(pollUntil([&] { return r.positionReads(0) >= 6; }));

            // Besides the reading on its way when the cancel comes.
            const RunningRig::AfterCancel after = r.cancelOrQuit(quit);
            EXPECT_LE(after.frames.size(), 2u) << joined(after.frames);
            for (const std::string& f : after.frames)
                EXPECT_TRUE(RunningRig::isPositionRead(f, 0)) << f;
            EXPECT_FALSE(r.connection->connected());
            EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kSecondStopped});
            for (const SessionRig::Status& s : r.statuses()) {
                EXPECT_NE(std::get<1>(s), "Cannot Connect");
                EXPECT_NE(std::get<1>(s), "Connected");
            }
            ASSERT_TRUE(r.simulated.runningSpeed(0).has_value());
            EXPECT_FALSE(r.simulated.moving(1));
            std::printf("%s %s: the attempt ran on %.3f s, %zu frames after the cancel\n",
                        quit ? "quit" : "cancelled", extended ? "(extended)" : "(letters)", after.ranOnSeconds,
                        after.frames.size());
            if (quit)
                continue;

            EXPECT_FALSE(r.session->busy());
            EXPECT_EQ(r.sessionsDone(), 1);
            ASSERT_TRUE(r.connect());
            EXPECT_TRUE(r.mount()->trackingEnabled());
            EXPECT_EQ(r.mount()->trackingRate(), Nullable<TrackingRate>(TrackingRate::Sidereal));
            EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kSecondStopped});
        }
    }
}

// What a connect stops is told as soon as the controller took the stop,
// before the connect's next exchange (the read of whether the axis stands),
// by the controller's journal: the second axis slewing beside a tracking
// first axis, long before the first axis's rate is read; a first axis on a
// Go-To; a first axis found slewing. In either command set.
TEST(ConnectTakesUpMotion, AStopIsToldBeforeTheConnectGoesOn)
{
    const double sidereal = trackingRateRps(TrackingRate::Sidereal) * kStepsPerRad;
    const double slew = 2 * M_PI / 180 * kStepsPerRad;
    struct Case {
        const char* what;
        double axis1;  // steps per second, 0 standing; NAN: a Go-To
        double axis2;
        int stopped;
        const char* told;
    };
    const Case cases[] = {
        {"the second axis slewing beside a tracking first axis", sidereal, slew, 1, kSecondStopped},
        {"the first axis on a Go-To", NAN, 0, 0, kStopped},
        {"the first axis slewing", -slew, 0, 0, kStopped},
    };
    for (const bool extended : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(extended ? "extended commands" : "letter commands");
            std::mutex toldMutex;
            int framesWhenTold = -1;
            std::chrono::steady_clock::time_point toldAt;
            RunningRig r(extended);
            r.runAxes(c.axis1, c.axis2);
            r.world.messages->watch([&](const std::string&) {
                const int frames = r.controller.frameCount();
                std::lock_guard<std::mutex> lock(toldMutex);
                framesWhenTold = frames;
                toldAt = std::chrono::steady_clock::now();
            });
            ASSERT_TRUE(r.connect());
            r.world.messages->watch(nullptr);
            EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{c.told});

            // The connect's next exchange after the stop: the read of
            // whether the stopped axis stands.
            const std::vector<std::string> frames = r.controller.frames();
            std::size_t stop = 0;
            while (stop < frames.size() && !RunningRig::isStop(frames[stop], c.stopped))
                ++stop;
            ASSERT_LT(stop, frames.size());
            std::size_t next = stop + 1;
            while (next < frames.size()
                   && !(RunningRig::isStatusRead(frames[next]) && RunningRig::ofAxis(frames[next], c.stopped)))
                ++next;
            ASSERT_LT(next, frames.size());
            std::lock_guard<std::mutex> lock(toldMutex);
            EXPECT_GT(framesWhenTold, static_cast<int>(stop));
            EXPECT_LE(framesWhenTold, static_cast<int>(next)) << "told after " << frames[next];
            for (const RunningRig::Entry& e : r.journal()) {
                if (RunningRig::isStop(e.frame, c.stopped)) {
                    std::printf("%s%s: told %.1f ms after the controller took the stop\n", c.what,
                                extended ? " (extended)" : "",
                                std::chrono::duration<double, std::milli>(toldAt - e.at).count());
                    break;
                }
            }
        }
    }
}

// The controller falls silent while the connect reads the first axis's
// rate, a reading on its way, and the user cancels the connect or quits:
// the reading ends at once, without waiting out its read time-out, and is
// not sent again; nothing reaches the controller after the cancel. With the
// tests' read time-out and with one of 2 s.
TEST(ConnectTakesUpMotion, ACancelEndsAReadingTheSilentControllerLeftOnItsWay)
{
    const double sidereal = trackingRateRps(TrackingRate::Sidereal) * kStepsPerRad;
    for (const int readTimeoutMs : {UdpSessionRig::kReadTimeoutMs, 2000}) {
        for (const bool quit : {false, true}) {
            SCOPED_TRACE(quit ? "quit" : "cancelled");
            SCOPED_TRACE(readTimeoutMs);
            RunningRig r;
            r.world.connectionSettings->setReadTimeoutMs_other(readTimeoutMs);
            r.simulated.runAt(0, sidereal);
            r.session->startNextAction();
            ASSERT_TRUE(pollUntil([&] { return r.positionReads(0) >= 6; }));

            // Silent from here on: the next reading is sent and never
            // answered.
            const std::size_t atSilence = r.controller.frames().size();
            r.line->loseFirst = 1;
            r.line->loseEvery = 1;
            ASSERT_TRUE(pollUntil([&] {
                const std::vector<std::string> f = r.controller.frames();
                for (std::size_t i = atSilence; i < f.size(); ++i)
                    if (RunningRig::isPositionRead(f[i], 0))
                        return true;
                return false;
            }));

            const RunningRig::AfterCancel after = r.cancelOrQuit(quit);
            EXPECT_TRUE(after.frames.empty()) << joined(after.frames);
            EXPECT_FALSE(r.connection->connected());
            std::printf("read time-out %d ms, %s: the attempt ran on %.3f s, %zu frames after the cancel\n",
                        readTimeoutMs, quit ? "quit" : "cancelled", after.ranOnSeconds, after.frames.size());
        }
    }
}
