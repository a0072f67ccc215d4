// Each Go-To has its own start and end: a Go-To that a later one replaces
// ends on its own handle, the later one's listeners wait for the later one,
// and a park asked for while a Go-To runs parks.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "common/OnThreads.h"
#include "common/TestAngles.h"
#include "mount/fakes/EventLog.h"
#include "common/WaitUntil.h"
#include "mount/fakes/GoToGate.h"
#include "mount/fakes/MountWorld.h"
#include "mount/object/GoToHandle.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using namespace Telk::Test::Angles;

namespace {

using std::chrono::milliseconds;

std::string text(CmdRet r) { return CmdRetTypeString(r.type); }

// Records a handle's events in order, whatever thread they come on.
void listen(const std::shared_ptr<GoToHandle>& goTo, EventLog& log, const std::string& who)
{
    goTo->onStarted([&log, who] { log.add(who + " started"); });
    goTo->onEnded([&log, who](CmdRet r) { log.add(who + " ended " + text(r)); });
}

// An emulated mount whose Go-Tos the gate holds at their next step until
// released.
struct GatedMount {
    GatedMount() : gate(GoToGate::install(*world.cancellable)), mount(world.makeEmulatedMount(MountMode_::EQ))
    {
        EXPECT_NE(mount, nullptr);
        if (mount)
            gate->watch(mount.get());
    }
    MountTarget star(const char* name, double azDeg, double altDeg)
    {
        return MountTarget{name, {world.rdJNowAt(azDeg * kDeg, altDeg * kDeg), RDJNow}};
    }

    MountWorld world;
    std::shared_ptr<GoToGate> gate;
    std::shared_ptr<Mount> mount;
};

}  // namespace

// Listeners hear their event once; one added after it hears it at once;
// the second report of an end, and a start after the end, change nothing.
TEST(GoToHandle, EachEventIsHeardOnceAlsoByLateListeners)
{
    EventLog log;
    const MountTarget target{"Vega", {{1.0, 0.5}, RDJNow}};
    GoToHandle goTo(7, target);
    EXPECT_EQ(goTo.number(), 7u);
    EXPECT_EQ(goTo.target(), target);
    goTo.onStarted([&] { log.add("start 1"); });
    goTo.onEnded([&](CmdRet r) {
        log.add("end 1 " + text(r));
        // A listener may read the handle and add another: no lock is held.
        goTo.onEnded([&](CmdRet again) { log.add("end nested " + text(again)); });
        log.add(std::string("result ") + text(goTo.result().value()));
    });
    EXPECT_FALSE(goTo.waitStartedOrEnded(milliseconds(10)));

    ASSERT_TRUE(goTo.markStarted());
    EXPECT_FALSE(goTo.markStarted());
    goTo.onStarted([&] { log.add("start late"); });
    ASSERT_TRUE(goTo.markEnded(CmdRetType_::Nak));
    EXPECT_FALSE(goTo.markEnded(CmdRetType_::Ok));
    EXPECT_FALSE(goTo.markStarted());
    goTo.onEnded([&](CmdRet r) { log.add("end late " + text(r)); });

    EXPECT_TRUE(goTo.started());
    EXPECT_TRUE(goTo.ended());
    EXPECT_EQ(goTo.result(), Nullable<CmdRet>(CmdRetType_::Nak));
    const std::string nak = text(CmdRetType_::Nak);
    EXPECT_EQ(log.events(), (std::vector<std::string>{"start 1", "start late", "end 1 " + nak,
                                                      "end nested " + nak, "result " + nak, "end late " + nak}));
}

// A Go-To dropped before its motion began ends without a start, and a
// start listener waits for nothing.
TEST(GoToHandle, AGoToEndedBeforeItStartedNeverStarts)
{
    EventLog log;
    GoToHandle goTo(1, MountTarget{});
    goTo.onStarted([&] { log.add("early start"); });
    std::thread ender([&] {
        std::this_thread::sleep_for(milliseconds(20));
        goTo.markEnded(CmdRetType_::Cancel);
    });
    EXPECT_TRUE(goTo.waitStartedOrEnded(milliseconds(20000)));
    ender.join();
    goTo.onStarted([&] { log.add("late start"); });
    EXPECT_FALSE(goTo.markStarted());
    EXPECT_FALSE(goTo.started());
    EXPECT_TRUE(log.events().empty());
    EXPECT_TRUE(goTo.waitEnded(milliseconds(0)));
}

// A listener that throws, whatever it throws and whether it was added
// before its event or after it, keeps none of the others from hearing and
// throws nothing at whoever reports the event or adds the listener: a
// Go-To task's thread, the mount's destructor, a page.
TEST(GoToHandle, AListenerThatThrowsKeepsNoOtherFromHearingAndThrowsNothingOut)
{
    const std::function<void()> failures[] = {[] { throw std::runtime_error("listener failed"); },
                                              [] { throw 42; }};
    for (const std::function<void()>& fail : failures) {
        EventLog log;
        GoToHandle goTo(3, MountTarget{});
        goTo.onStarted(fail);
        goTo.onStarted([&] { log.add("start"); });
        goTo.onEnded([&](CmdRet) { fail(); });
        goTo.onEnded([&](CmdRet r) { log.add("end " + text(r)); });
        EXPECT_NO_THROW(goTo.markStarted());
        EXPECT_NO_THROW(goTo.onStarted(fail));
        goTo.onStarted([&] { log.add("late start"); });
        EXPECT_NO_THROW(goTo.markEnded(CmdRetType_::Ok));
        EXPECT_NO_THROW(goTo.onEnded([&](CmdRet) { fail(); }));
        goTo.onEnded([&](CmdRet r) { log.add("late end " + text(r)); });
        const std::string ok = text(CmdRetType_::Ok);
        EXPECT_EQ(log.events(), (std::vector<std::string>{"start", "late start", "end " + ok, "late end " + ok}));
    }
}

// A planetarium's user picks a new target while the mount is on its way:
// the replaced Go-To ends with Cancel on its own handle and the new one's
// listeners hear only the new one's arrival; each is numbered in turn.
TEST(MountGoToHandle, AReplacedGoToEndsOnItsOwnHandleOnly)
{
    GatedMount g;
    const std::shared_ptr<GoToGate>& gate = g.gate;
    const std::shared_ptr<Mount>& mount = g.mount;
    ASSERT_NE(mount, nullptr);
    EventLog log;

    const std::shared_ptr<GoToHandle> first = mount->startGoTo(g.star("first", 200, 50));
    ASSERT_TRUE(first);
    listen(first, log, "first");
    ASSERT_TRUE(first->waitStartedOrEnded(milliseconds(20000)));
    const std::shared_ptr<GoToHandle> second = mount->startGoTo(g.star("second", 120, 40));
    ASSERT_TRUE(second);
    listen(second, log, "second");
    EXPECT_EQ(second->number(), first->number() + 1);
    gate->release();

    ASSERT_TRUE(log.waitFor("second ended " + text(CmdRetType_::Ok)));
    gate->watch(nullptr);
    EXPECT_EQ(log.events(),
              (std::vector<std::string>{"first started", "first ended " + text(CmdRetType_::Cancel), "second started",
                                        "second ended " + text(CmdRetType_::Ok)}));
    // A target refused has no handle.
    EXPECT_EQ(mount->startGoTo(g.star("low", 0, -5)), nullptr);
}

// Park at home while a Go-To runs: the park's own Go-To ends at home and
// the mount is parked there, not left unparked by the replaced Go-To's end.
TEST(MountGoToHandle, AParkAskedForDuringAGoToParks)
{
    GatedMount g;
    const std::shared_ptr<GoToGate>& gate = g.gate;
    const std::shared_ptr<Mount>& mount = g.mount;
    ASSERT_NE(mount, nullptr);
    EventLog ends;
    mount->slewToDoneListeners.append([&](CmdRet r) { ends.add(text(r)); });

    ASSERT_TRUE(mount->slewToAsync(g.star("star", 200, 50)));
    ASSERT_TRUE(pollUntil([&] { return mount->slewingTo(); }));
    mount->parkAsync(true);
    mount->drainWorker();
    gate->release();

    ASSERT_TRUE(pollUntil([&] {
        return mount->parked() && !mount->slewingTo()
               && mount->lastTask(MountResource::Axis1) == MountTaskTag::AxisStop;
    }));
    gate->watch(nullptr);
    const U_ASTRO_COORD home = Mount::homeOf(MountMode_::EQ);
    const U_ASTRO_COORD saved = g.world.perMountData->parkData().value();
    EXPECT_NEAR(saved.coord1, home.coord1, 1e-6);
    EXPECT_NEAR(saved.coord2, home.coord2, 1e-6);
    const U_ASTRO_COORD at = mount->readMountAxis().value();
    EXPECT_NEAR(at.coord1, home.coord1, 0.01);
    EXPECT_NEAR(at.coord2, home.coord2, 0.01);
    EXPECT_FALSE(mount->trackingEnabled());
}

// A Go-To still open when the mount goes (the session takes it down after
// the controller fell silent, or the user disconnects) ends there, once:
// whoever waits for it is not left waiting, neither its starter on the
// handle nor the mount's completion listeners, as the Go-To pop-up.
TEST(MountGoToHandle, AGoToOpenWhenTheMountGoesEndsWithCancel)
{
    GatedMount g;
    const std::shared_ptr<GoToGate>& gate = g.gate;
    std::shared_ptr<Mount>& mount = g.mount;
    ASSERT_NE(mount, nullptr);
    EventLog log;
    mount->slewToDoneListeners.append([&log](CmdRet r) { log.add("listener heard " + text(r)); });
    const std::shared_ptr<GoToHandle> goTo = mount->startGoTo(g.star("star", 200, 50));
    ASSERT_TRUE(goTo);
    listen(goTo, log, "goto");
    ASSERT_TRUE(goTo->waitStartedOrEnded(milliseconds(20000)));
    // The held Go-To is let go by the gate once the mount no longer runs it.
    gate->watch(nullptr);
    mount.reset();
    gate->release();
    EXPECT_EQ(log.events(), (std::vector<std::string>{"goto started", "goto ended " + text(CmdRetType_::Cancel),
                                                      "listener heard " + text(CmdRetType_::Cancel)}));
}

// A completion listener that throws keeps none of the others from hearing,
// whether the Go-To ends on its task's thread or when the mount goes: the
// end goes on (after an arrival the mount tracks the star) and nothing
// leaves the destructor.
TEST(MountGoToHandle, ACompletionListenerThatThrowsKeepsNoOtherFromHearing)
{
    for (const bool whenTheMountGoes : {false, true}) {
        SCOPED_TRACE(whenTheMountGoes ? "when the mount goes" : "on arrival");
        GatedMount g;
        const std::shared_ptr<GoToGate>& gate = g.gate;
        std::shared_ptr<Mount>& mount = g.mount;
        ASSERT_NE(mount, nullptr);
        const auto log = std::make_shared<EventLog>();
        mount->slewToDoneListeners.append([](CmdRet) { throw std::runtime_error("listener failed"); });
        mount->slewToDoneListeners.append([log](CmdRet r) { log->add("heard " + text(r)); });
        const std::shared_ptr<GoToHandle> goTo = mount->startGoTo(g.star("star", 200, 50));
        ASSERT_TRUE(goTo);
        ASSERT_TRUE(goTo->waitStartedOrEnded(milliseconds(20000)));
        if (whenTheMountGoes) {
            gate->watch(nullptr);
            mount.reset();
            gate->release();
            EXPECT_EQ(log->events(), std::vector<std::string>{"heard " + text(CmdRetType_::Cancel)});
            continue;
        }
        gate->release();
        EXPECT_TRUE(log->waitFor("heard " + text(CmdRetType_::Ok)));
        EXPECT_TRUE(pollUntil([&] { return mount->lastTask(MountResource::Axis1) == MountTaskTag::Tracking; }));
        gate->watch(nullptr);
    }
}

// A Go-To still waiting to start is dropped by a newer one; a listener of
// its end takes its owner's lock, which a thread holding that lock needs
// to start a Go-To. The start that dropped it must have let go of the
// mount's own lock before the listener runs, or the two threads wait for
// each other for ever.
TEST(MountGoToHandle, TheEndOfAGoToDroppedBeforeItRanHoldsNoOtherStartBack)
{
    GatedMount g;
    const std::shared_ptr<GoToGate>& gate = g.gate;
    const std::shared_ptr<Mount> mount = g.mount;
    ASSERT_NE(mount, nullptr);
    const auto target = [&g](double azDeg) { return g.star("star", azDeg, 45); };
    // The first runs, held; the second waits for the axes.
    const std::shared_ptr<GoToHandle> running = mount->startGoTo(target(200));
    ASSERT_TRUE(running);
    ASSERT_TRUE(running->waitStartedOrEnded(milliseconds(20000)));
    const std::shared_ptr<GoToHandle> waiting = mount->startGoTo(target(150));
    ASSERT_TRUE(waiting);
    auto startedMeanwhile = std::make_shared<std::promise<bool>>();
    waiting->onEnded([mount, target, startedMeanwhile](CmdRet) {
        // Another thread starts a Go-To while this listener runs.
        std::future<bool> other = Telk::Test::onItsOwnThread([mount, target] { return mount->slewToAsync(target(120)); });
        startedMeanwhile->set_value(other.wait_for(std::chrono::seconds(10)) == std::future_status::ready);
    });

    ASSERT_TRUE(mount->startGoTo(target(100)));
    std::future<bool> meanwhile = startedMeanwhile->get_future();
    ASSERT_EQ(meanwhile.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(meanwhile.get());
    EXPECT_EQ(waiting->result(), Nullable<CmdRet>(CmdRetType_::Cancel));
    gate->release();
    EXPECT_TRUE(running->waitEnded(milliseconds(20000)));
    EXPECT_TRUE(pollUntil([&] { return !mount->slewingTo(); }));
    gate->watch(nullptr);
}
