// The run ends (the application's quit) while a mount connects over the
// application's serial link: the connect is cancelled whatever step it is
// at, nothing of it is published, and the stored data of the mount before
// is left as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "mount/fakes/PtyLossRig.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;

namespace {

using Clock = std::chrono::steady_clock;

// Where the connect is held up while the end comes: it waits there until
// the test lets it go on (at the latest as the gate goes).
class Gate {
public:
    ~Gate() { open(); }
    void reachAndWait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    bool waitReached()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return reached_; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool open_ = false;
};

}  // namespace

// Another mount's data is stored (its identity, park position, pointing
// model, speed factor and the settings made for it). A connect to this
// mount is held up at each of its steps in turn: at each frame the link's
// helper and the mount's connect send (the controller has not answered it
// yet), and as the mount takes over the stored data. The run ends there:
// the end returns within its bound, the connect goes no further (once let
// go, the held frame is answered and the link's helper hands its device
// over, to nobody), nothing says "Connected", no mount is published, and
// the stored data and the settings are as they were. A connect after it
// works and takes the data over.
TEST(EndDuringConnect, TheEndCancelsAConnectAtEachOfItsStepsAndNothingOfItIsTakenOver)
{
    PtyLossRig r(onlyAHangUpTells());
    const std::shared_ptr<ConnectSeen> seen = ConnectSeen::attach(r);
    // A whole connect over another mount's data, for the frames it sends
    // up to the take-over.
    store(r.world, Stored::AnotherMounts);
    const int frames = r.framesOfAWholeConnect();
    ASSERT_GT(frames, 0) << "the whole connect failed";
    store(r.world, Stored::AnotherMounts);
    const std::string before = storedData(r.world);

    const int steps = frames + 1;
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("the end at step " + std::to_string(step) + " of " + std::to_string(steps));
        const bool inTheTakeOver = step == steps;
        Telk::Test::LogCapture log;
        r.plugIn();
        seen->reset();
        const std::size_t statusesBefore = r.statuses().size();
        auto gate = std::make_shared<Gate>();
        // Held on the connect's worker: until the end has cancelled the
        // attempt, as the end waits for the worker, which then finds the
        // attempt cancelled.
        auto onTheWorker = std::make_shared<std::atomic<bool>>(false);
        // The mount of the connect held there (set there, read once the
        // end, which waits for the worker, has returned).
        auto heldMount = std::make_shared<QPointer<IMount>>();
        const auto holdTheWorker = [gate, onTheWorker, &log] {
            *onTheWorker = true;
            gate->reachAndWait();
            EXPECT_TRUE(pollUntil([&] { return log.contains("End: the connect under way is cancelled"); }));
        };
        if (inTheTakeOver) {
            // At the take-over's first write of the settings.
            auto armed = std::make_shared<std::atomic<bool>>(false);
            r.session->setBeforePublishing([armed, heldMount](IMount& m) {
                *heldMount = &m;
                *armed = true;
            });
            r.world.store->setWriteHook([armed, holdTheWorker](const std::string&) {
                if (armed->exchange(false))
                    holdTheWorker();
            });
        } else {
            // At the frame, until the end has returned; a connect that
            // sends fewer frames this time (it reads until what it reads
            // holds still) meets the end once its exchanges are done.
            auto held = std::make_shared<std::atomic<bool>>(false);
            auto count = std::make_shared<std::atomic<int>>(0);
            r.line->pty.setHandler([&simulated = r.line->simulated, count, gate, held, step](const std::string& f) {
                if (++*count == step && !held->exchange(true))
                    gate->reachAndWait();
                return simulated.reply(f);
            });
            r.session->setBeforePublishing([held, heldMount, holdTheWorker](IMount& m) {
                if (held->exchange(true))
                    return;
                *heldMount = &m;
                holdTheWorker();
            });
        }
        r.session->startNextAction();
        ASSERT_TRUE(gate->waitReached()) << "the connect never came to the step";
        if (*onTheWorker)
            gate->open();

        const Clock::time_point until = Clock::now() + IConnectable::kLongestLetGoBound;
        r.session->letGoAtEnd(until);
        EXPECT_LT(Clock::now(), until) << "the end outlived its bound";
        // Gone as the end returned, on this thread, with no event handled:
        // the application object, which goes next, carries no call to the
        // serial port's thread any more.
        if (*onTheWorker)
            EXPECT_TRUE(heldMount->isNull()) << "the connect's mount was left to be let go after the end";
        gate->open();
        // The link's helper goes on once its frame is answered: its device
        // reaches nobody.
        if (const auto serial = std::dynamic_pointer_cast<SerialConnectableHelper>(r.helper))
            serial->waitIdle();
        r.settle();
        r.session->setBeforePublishing(nullptr);
        r.world.store->setWriteHook(nullptr);

        EXPECT_FALSE(seen->published.load());
        EXPECT_FALSE(r.connection->connected());
        const std::vector<SessionRig::Status> statuses = r.statuses();
        for (std::size_t i = statusesBefore; i < statuses.size(); ++i)
            EXPECT_NE(std::get<1>(statuses[i]), "Connected");
        EXPECT_FALSE(log.contains("Connected to the mount"));
        EXPECT_EQ(storedData(r.world), before);
    }

    r.plugIn();
    ASSERT_TRUE(r.connect());
    EXPECT_FALSE(r.world.perMountData->matchMountIdentity(kAnotherMount));
    EXPECT_EQ(r.world.perMountData->speedFineAdjustmentFactor(), 1.0);
}
