/*
 * Exercises CameraControlList with a recording shutter and an in-memory store in place of hardware
 * and files. Exposure groups are written to the store's root under "exp_groups" before the list is
 * made, and the list takes them from there. Later edits are checked both in the list and back in
 * the store. Time is virtual: run() moves the shutter's millisecond clock one tick at a time and
 * calls tick() itself, so each recorded shutter command carries the exact moment the programme
 * issued it. Progress texts, the invalidValue and taskDone signals, and the timer state are read
 * directly after each step.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>
#include <vector>

#include "catalog/camera/CameraControlList.h"
#include "catalog/camera/TaskProfileJSON_Camera.h"
#include "catalog/camera/TaskProfile_Camera.h"
#include "catalog/camera/TaskProfile_Camera_Factory.h"
#include "common/MemoryKVStore.h"

using namespace Telk;

namespace {

// Records every shutter command with the time of the programme's virtual
// clock (100 ms per tick).
class RecordingShutter : public ICameraShutter {
public:
    // One shutter command stamped with the virtual time. The equality here and the stream operator
    // below let EXPECT_EQ compare whole command lists and print them on failure.
    struct Command {
        int ms;
        bool open;
        bool operator==(const Command& o) const { return ms == o.ms && open == o.open; }
    };
    // Tests clear this directly to drop the link silently, leaving the list to find out at its
    // next tick; setConnected announces the change instead.
    bool isConnected = true;
    // Only run() advances this, so commands sent outside a run carry the time of the last tick, or
    // 0 before any tick.
    int nowMs = 0;
    std::vector<Command> commands;

    bool connected() override { return isConnected; }
    void setShutterOpenAsync(bool open) override { commands.push_back({nowMs, open}); }
    void setConnected(bool c)
    {
        isConnected = c;
        // Raises connectionChanged after the flag is set, so listeners that query connected() see
        // the new state.
        connectionChanged();
    }
};

std::ostream& operator<<(std::ostream& os, const RecordingShutter::Command& c)
{
    return os << (c.open ? "open@" : "close@") << c.ms;
}

class CameraControlListTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<RecordingShutter> shutter = std::make_shared<RecordingShutter>();
    std::shared_ptr<TaskProfileJSON_Camera> codec =
        std::make_shared<TaskProfileJSON_Camera>(std::make_shared<TaskProfile_Camera_Factory>());

    // Groups as the store holds them: {exposure, pause, photos, enabled}.
    void storeGroups(std::initializer_list<QJsonObject> groups)
    {
        // Starts from the stored root so any other keys in it are kept; only the group array is
        // replaced.
        QJsonObject root = store->getRootObject();
        QJsonArray array;
        for (const QJsonObject& g : groups)
            array.append(g);
        root.insert("exp_groups", array);
        store->setRootObject(root);
    }
    static QJsonObject group(double exposure, double pause, double photos, bool enabled = true)
    {
        // Photos are a double here so tests can store fractions such as 2.9, which the list must
        // not take as they are.
        return {{"t_exposure", exposure}, {"t_interval", pause}, {"n_cycles", photos}, {"enabled", enabled}};
    }
    std::unique_ptr<CameraControlList> make()
    {
        auto list = std::make_unique<CameraControlList>(codec, store, shutter);
        // Drops commands sent while the list was being made, since a connected shutter is closed
        // then. Tests therefore see only what their own steps cause.
        shutter->commands.clear();
        return list;
    }
    // Advances the virtual clock by whole ticks.
    void run(CameraControlList& list, int ticks)
    {
        // The clock moves before each tick, so the first tick runs at 100 ms. The loop stops as
        // soon as the timer goes inactive, which leaves nowMs at the moment the programme ended
        // rather than after all requested ticks.
        for (int i = 0; i < ticks && list.timerActive(); ++i) {
            shutter->nowMs += CameraControlList::kTickMs;
            list.tick();
        }
    }
    static ITaskProfile_Camera* at(CameraControlList& list, int i)
    {
        // Null when entry i is not a camera profile; the tests only index groups they stored.
        return qobject_cast<ITaskProfile_Camera*>(list.list()[i]);
    }
};

TEST_F(CameraControlListTest, TwoPhotosOfThreeSecondsWithOneSecondPause)
{
    storeGroups({group(3, 1, 2)});
    auto list = make();
    QSignalSpy done(list.get(), &ICameraControlList::taskDone);
    list->startTask();
    EXPECT_TRUE(list->isRunning());
    // Two hundred ticks (20 s) are more than enough. The expected times are an open at the first
    // tick, 3000 ms exposures, the second open 2000 ms after the first close, and the end 1000 ms
    // after the last close.
    run(*list, 200);
    using C = RecordingShutter::Command;
    EXPECT_EQ(shutter->commands, (std::vector<C> {{100, true}, {3100, false}, {5100, true}, {8100, false}}));
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(shutter->nowMs, 9100);  // the programme ended at 9.1 s
    EXPECT_FALSE(list->isRunning());
    EXPECT_FALSE(list->timerActive());
}

TEST_F(CameraControlListTest, ProgressTextsWhileRunningDoneAtTheEndClearedOnStop)
{
    storeGroups({group(3, 1, 2), group(5, 5, 5, false), group(2, 1, 1)});
    auto list = make();
    list->startTask();
    run(*list, 12);  // 1.2 s: one second of the first exposure gone
    EXPECT_EQ(at(*list, 0)->exposureCur(), "2s");
    EXPECT_EQ(at(*list, 0)->photoIntervalCur(), "");
    EXPECT_EQ(at(*list, 0)->photosCur(), "0");

    // The disabled group is passed over and marked done; the third runs.
    run(*list, 79);  // 9.1 s: the first group ends
    EXPECT_EQ(at(*list, 0)->photosCur(), "Done");
    // One more tick, at 9.2 s, reaches the disabled second group, which is marked done without any
    // shutter command.
    run(*list, 1);
    EXPECT_EQ(at(*list, 1)->exposureCur(), "Done");
    // Ten ticks later the clock reads 10.2 s, the time the third group's open is expected to
    // carry.
    run(*list, 10);
    EXPECT_EQ(shutter->commands.back(), (RecordingShutter::Command {10200, true}));  // the third group's photo

    // Stopping clears the progress texts of every group, including those marked done.
    list->stopTask();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(at(*list, i)->exposureCur(), "") << i;
        EXPECT_EQ(at(*list, i)->photosCur(), "") << i;
    }
    // Stopped while exposing: the shutter is closed.
    EXPECT_FALSE(shutter->commands.back().open);
}

TEST_F(CameraControlListTest, ShutterIsClosedOnStopOnReconnectAndAtStart)
{
    storeGroups({group(10, 2, 3)});
    auto list = make();
    list->startTask();
    // At 2.5 s the 10 s exposure is still under way, so the last command is an open.
    run(*list, 25);
    ASSERT_TRUE(shutter->commands.back().open);

    // The link goes: the programme stops at the next tick.
    shutter->isConnected = false;
    // This tick sees the disconnected shutter and stops the programme without a close, since there
    // is no link to carry it.
    run(*list, 1);
    EXPECT_FALSE(list->isRunning());
    EXPECT_TRUE(shutter->commands.back().open);  // nothing to send it to
    // The reconnect announcement makes the stopped list send the close it could not send before.
    shutter->setConnected(true);
    EXPECT_FALSE(shutter->commands.back().open);

    // A start after a stop in mid-exposure begins with a new photo.
    list->startTask();
    // One tick after a restart, the first exposure shows its full 10 s again instead of resuming
    // the interrupted one.
    run(*list, 1);
    EXPECT_TRUE(shutter->commands.back().open);
    EXPECT_EQ(at(*list, 0)->exposureCur(), "10s");
    list->stopTask();
    EXPECT_FALSE(shutter->commands.back().open);

    // A mount connected when the programme is made has its shutter closed.
    auto another = std::make_unique<CameraControlList>(codec, store, shutter);
    EXPECT_FALSE(shutter->commands.back().open);
}

TEST_F(CameraControlListTest, BulbCountsWhileHeldAndClosesOnRelease)
{
    auto list = make();
    // In bulb mode the shutter follows shutterOnOff directly. The open is sent at once and stamped
    // 0 because no tick has run; each tick then advances the count.
    list->setIsBulb(true);
    list->shutterOnOff(true);
    run(*list, 25);
    // 25 ticks of 100 ms show as 2.5 seconds held.
    EXPECT_EQ(list->count(), "2.5");
    list->shutterOnOff(false);
    using C = RecordingShutter::Command;
    EXPECT_EQ(shutter->commands, (std::vector<C> {{0, true}, {2500, false}}));
    EXPECT_FALSE(list->timerActive());

    // The link is cut silently; the press that follows must send nothing.
    shutter->isConnected = false;
    list->shutterOnOff(true);  // no mount: nothing
    EXPECT_EQ(shutter->commands.size(), 2u);
}

TEST_F(CameraControlListTest, ExposureGroupsSurviveTheStore)
{
    storeGroups({group(30, 5, 4, false)});
    {
        auto list = make();
        // Appends a new group at index 1 behind the stored one. load returns a copy the test owns,
        // and save writes it back to the list and the store.
        list->add();
        std::unique_ptr<ITaskProfile_Camera> edited(list->load(1));
        edited->set_exposureSec(120);
        edited->set_photoIntervalSec(3);
        edited->set_photos(12);
        list->save(edited.get());
    }
    const QJsonArray stored = store->getRootObject().value("exp_groups").toArray();
    // The new group was saved enabled, so its stored object equals group(120, 3, 12) with the
    // default true.
    EXPECT_EQ(stored.at(1).toObject(), group(120, 3, 12));
    // A second list read from the same store must rebuild both groups, with the first still
    // disabled.
    auto reread = make();
    ASSERT_EQ(reread->list().size(), 2);
    struct Expected {
        double exposure;
        double pause;
        int photos;
        bool enabled;
    };
    const Expected expected[] = {{30, 5, 4, false}, {120, 3, 12, true}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(at(*reread, i)->exposureSec(), expected[i].exposure) << i;
        EXPECT_EQ(at(*reread, i)->photoIntervalSec(), expected[i].pause) << i;
        EXPECT_EQ(at(*reread, i)->photos(), expected[i].photos) << i;
        EXPECT_EQ(at(*reread, i)->enExposure(), expected[i].enabled) << i;
    }
}

// Stored groups that could never end take the defaults of a new group
// (10 s, 2 s, 1 photo) for the values concerned.
TEST_F(CameraControlListTest, StoredGroupsThatWouldNotEndGetDefaults)
{
    storeGroups({group(0, 1, 1), group(2.5, 1.5, 2.9), group(4, 3, 0.5), QJsonObject {{"t_exposure", "30"}}});
    auto list = make();
    struct Expected {
        double exposure;
        double pause;
        int photos;
    };
    // Case by case: exposure 0 becomes 10. In the second, exposure 2.5 becomes 10, pause 1.5
    // becomes 2, and 2.9 photos read as 2. In the third, 0.5 photos become 1. The last has a text
    // exposure and no other keys, so all three values take the defaults.
    const Expected expected[] = {{10, 1, 1}, {10, 2, 2}, {4, 3, 1}, {10, 2, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(at(*list, i)->exposureSec(), expected[i].exposure) << i;
        EXPECT_EQ(at(*list, i)->photoIntervalSec(), expected[i].pause) << i;
        EXPECT_EQ(at(*list, i)->photos(), expected[i].photos) << i;
    }
}

TEST_F(CameraControlListTest, GroupsWithZeroOrFractionsAreRefused)
{
    storeGroups({group(3, 1, 2)});
    auto list = make();
    std::unique_ptr<ITaskProfile_Camera> loaded(list->load(0));
    struct Case {
        double exposure;
        double pause;
        int photos;
    };
    // Each case breaks one rule: zero or fractional exposure, zero or fractional pause, or zero or
    // negative photos. Every one must raise invalidValue exactly once and leave group 0 at 3 s and
    // 2 photos.
    const Case cases[] = {{0, 1, 1}, {2.5, 1, 1}, {3, 0, 1}, {3, 0.5, 1}, {3, 1, 0}, {3, 1, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exposure << " s, " << c.pause << " s, " << c.photos);
        // A fresh spy per case, so the count belongs to this case alone.
        QSignalSpy refused(list.get(), &ICameraControlList::invalidValue);
        loaded->set_exposureSec(c.exposure);
        loaded->set_photoIntervalSec(c.pause);
        loaded->set_photos(c.photos);
        list->save(loaded.get());
        EXPECT_EQ(refused.count(), 1);
        EXPECT_EQ(at(*list, 0)->exposureSec(), 3);
        EXPECT_EQ(at(*list, 0)->photos(), 2);
    }
}

TEST_F(CameraControlListTest, SaveReplacesTheGroupLastLoaded)
{
    storeGroups({group(1, 1, 1), group(2, 2, 2), group(3, 3, 3)});
    auto list = make();
    // A standalone profile, not taken from the list; only the group index remembered by load
    // decides what save replaces.
    TaskProfile_Camera edit;
    edit.set_exposureSec(60);
    list->save(&edit);  // nothing loaded yet: nothing replaced
    EXPECT_EQ(at(*list, 0)->exposureSec(), 1);

    std::unique_ptr<ITaskProfile_Camera> second(list->load(1));
    EXPECT_EQ(list->load(5), nullptr);  // keeps the index of the second
    list->save(&edit);
    EXPECT_EQ(at(*list, 1)->exposureSec(), 60);
    EXPECT_EQ(at(*list, 0)->exposureSec(), 1);
    EXPECT_EQ(at(*list, 2)->exposureSec(), 3);
    // A negative index is expected to give the first group, whose exposure is 1 s.
    std::unique_ptr<ITaskProfile_Camera> first(list->load(-1));
    EXPECT_EQ(first->exposureSec(), 1);
}

}  // namespace
