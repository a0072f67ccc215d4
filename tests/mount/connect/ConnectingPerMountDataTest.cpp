#include <gtest/gtest.h>

#include <QJsonObject>
#include <functional>
#include <string>
#include <vector>

#include "common/MemoryKVStore.h"
#include "mount/connect/ConnectingPerMountData.h"
#include "pointing/store/PerMountData.h"

using namespace Telk;

namespace {

MountIdentity identity(int mcv, MountMode_::E mode)
{
    MountIdentity id;
    id.mcVersion = MountIdentity::mcVersionBytes(mcv);
    id.mountMode = mode;
    id.kindCode = 3;
    return id;
}

const MountIdentity kLastMount = identity(0x010203, MountMode_::EQ);
const MountIdentity kOtherMount = identity(0x030405, MountMode_::EQ);
const U_ASTRO_COORD kPark{0.5, -0.25};

TransportAlignmentData model(const MountIdentity& id, double ch)
{
    TransportAlignmentData tad;
    tad.identity = id;
    tad.alignmentData.alignMethod = 1;
    tad.alignmentData.CH = ch;
    return tad;
}

// The stored data, passing every call on and naming it, so that a test
// can tell what of it a view read or wrote.
class RecordingPerMountData : public IPerMountData {
public:
    explicit RecordingPerMountData(std::shared_ptr<PerMountData> real) : real_(std::move(real))
    {
        QObject::connect(real_.get(), &IPerMountDataBasic::speedChanged, this, &IPerMountDataBasic::speedChanged);
        real_->mountChanged.append([this] { mountChanged(); });
        real_->mountRestored.append([this] { mountRestored(); });
    }

    std::vector<std::string> calls;

    double speedFineAdjustmentFactor() override { return call("speedFineAdjustmentFactor")->speedFineAdjustmentFactor(); }
    void setSpeedFineAdjustmentFactor(double f) override { call("setSpeedFineAdjustmentFactor")->setSpeedFineAdjustmentFactor(f); }
    bool hasMountIdentity() override { return call("hasMountIdentity")->hasMountIdentity(); }
    MountIdentity mountIdentity() override { return call("mountIdentity")->mountIdentity(); }
    MountMode_::E mountMode() override { return call("mountMode")->mountMode(); }
    bool initWithMount(const MountIdentity& id) override { return call("initWithMount")->initWithMount(id); }
    void initWithTad(const TransportAlignmentData& tad) override { call("initWithTad")->initWithTad(tad); }
    Nullable<U_ASTRO_COORD> parkData() override { return call("parkData")->parkData(); }
    void setParkData(const Nullable<U_ASTRO_COORD>& park) override { call("setParkData")->setParkData(park); }
    Nullable<TransportAlignmentData> alignmentData() override { return call("alignmentData")->alignmentData(); }
    void setAlignmentData(const TransportAlignmentData& tad) override { call("setAlignmentData")->setAlignmentData(tad); }
    std::string alignmentDataText() override { return call("alignmentDataText")->alignmentDataText(); }
    bool matchMountIdentity(const MountIdentity& id) override { return call("matchMountIdentity")->matchMountIdentity(id); }
    bool loadOnlyMount() override { return call("loadOnlyMount")->loadOnlyMount(); }
    PerMountDataSnapshot snapshot() override { return call("snapshot")->snapshot(); }
    bool adoptUntold(const MountIdentity& id) override { return call("adoptUntold")->adoptUntold(id); }
    void tellAdopted(const PerMountDataSnapshot& before) override { call("tellAdopted")->tellAdopted(before); }
    void restore(const PerMountDataSnapshot& before) override { call("restore")->restore(before); }

private:
    PerMountData* call(const char* name)
    {
        calls.emplace_back(name);
        return real_.get();
    }
    std::shared_ptr<PerMountData> real_;
};

// The last mount's data stored (its park position only where asked), and
// what the stored data tells its listeners.
struct Rig {
    explicit Rig(bool parked = true)
    {
        real->initWithMount(kLastMount);
        real->setSpeedFineAdjustmentFactor(1.25);
        if (parked)
            real->setParkData(kPark);
        real->setAlignmentData(model(kLastMount, 0.01));
        recording->mountChanged.append([this] { ++mountsTold; });
        recording->mountRestored.append([this] { ++restoresTold; });
        QObject::connect(recording.get(), &IPerMountDataBasic::speedChanged, [this] { ++speedsTold; });
        recording->calls.clear();
    }
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<PerMountData> real = std::make_shared<PerMountData>(store);
    std::shared_ptr<RecordingPerMountData> recording = std::make_shared<RecordingPerMountData>(real);
    int mountsTold = 0;
    int restoresTold = 0;
    int speedsTold = 0;
};

}  // namespace

// A mount that connects is another one than last time: until it takes the
// stored data over, every call of the view reads nothing of the last
// mount's data and writes nothing of it. It is offered no park position,
// no pointing model and the neutral speed factor, and sees the identity of
// the mount being connected; what it writes of a park position or a model
// is held and read back. The take-over then drops the last mount's values
// and stores what was held, and only then tells the listeners.
TEST(ConnectingPerMountData, AnotherMountReadsAndWritesNothingOfTheLastOneUntilItTakesTheDataOver)
{
    Rig r;
    const QJsonObject stored = r.store->getRootObject();
    ConnectingPerMountData view(r.recording, kOtherMount);
    EXPECT_FALSE(view.sameMount());
    r.recording->calls.clear();

    const std::function<void()> calls[] = {
        [&] { EXPECT_EQ(view.speedFineAdjustmentFactor(), ConnectingPerMountData::kNeutralSpeedFactor); },
        [&] { view.setSpeedFineAdjustmentFactor(0.9); },
        [&] { EXPECT_TRUE(view.hasMountIdentity()); },
        [&] { EXPECT_EQ(view.mountIdentity(), kOtherMount); },
        [&] { EXPECT_EQ(view.mountMode(), MountMode_::EQ); },
        [&] { EXPECT_TRUE(view.matchMountIdentity(kOtherMount)); },
        [&] { EXPECT_FALSE(view.matchMountIdentity(kLastMount)); },
        [&] { EXPECT_FALSE(view.initWithMount(kLastMount)); },
        [&] { EXPECT_FALSE(view.initWithMount(kOtherMount)); },
        [&] { EXPECT_TRUE(view.loadOnlyMount()); },
        [&] { EXPECT_FALSE(view.parkData().hasValue()); },
        [&] { EXPECT_FALSE(view.alignmentData().hasValue()); },
        [&] { EXPECT_EQ(view.alignmentDataText(), ""); },
        [&] { view.setParkData(U_ASTRO_COORD{0.1, 0.2}); },
        [&] { EXPECT_EQ(view.parkData(), Nullable<U_ASTRO_COORD>(U_ASTRO_COORD{0.1, 0.2})); },
        [&] { view.initWithTad(model(kLastMount, 0.02)); },
        [&] { view.setAlignmentData(model(kOtherMount, 0.03)); },
        [&] { EXPECT_EQ(view.alignmentData().value().alignmentData.CH, 0.03); },
    };
    for (const auto& call : calls)
        call();
    EXPECT_EQ(r.recording->calls, std::vector<std::string>{}) << "the view reached the stored data";
    EXPECT_EQ(r.store->getRootObject(), stored);
    EXPECT_EQ(r.mountsTold + r.speedsTold, 0);

    // The take-over: the new mount's identity and what was held, stored
    // before the listeners are told (they read the model stored then).
    r.recording->mountChanged.append([&] {
        EXPECT_EQ(r.real->mountIdentity(), kOtherMount);
        EXPECT_EQ(r.real->alignmentData().value().alignmentData.CH, 0.03);
    });
    EXPECT_FALSE(view.takeOver());
    EXPECT_FALSE(r.real->matchMountIdentity(kLastMount));
    EXPECT_EQ(r.real->parkData(), Nullable<U_ASTRO_COORD>(U_ASTRO_COORD{0.1, 0.2}));
    EXPECT_EQ(r.real->speedFineAdjustmentFactor(), 1.0);
    EXPECT_EQ(r.mountsTold, 1);
    EXPECT_EQ(r.speedsTold, 1);
    EXPECT_EQ(r.restoresTold, 0);
    // From here on the view is the stored data.
    view.setParkData({});
    EXPECT_FALSE(r.real->parkData().hasValue());
}

// The same mount reads its own values at once. The park position the
// connect took up and clears is cleared in the store only as the mount
// takes the data over: a connect that fails leaves it stored.
TEST(ConnectingPerMountData, TheSameMountSeesItsOwnValuesAtOnce)
{
    Rig r;
    ConnectingPerMountData view(r.real, kLastMount);
    EXPECT_TRUE(view.sameMount());
    EXPECT_EQ(view.parkData(), Nullable<U_ASTRO_COORD>(kPark));
    EXPECT_EQ(view.speedFineAdjustmentFactor(), 1.25);
    EXPECT_EQ(view.alignmentData().value().alignmentData.CH, 0.01);
    view.setParkData({});
    EXPECT_FALSE(view.parkData().hasValue());
    EXPECT_EQ(r.real->parkData(), Nullable<U_ASTRO_COORD>(kPark));
    EXPECT_TRUE(view.takeOver());
    EXPECT_FALSE(r.real->parkData().hasValue());
    EXPECT_EQ(r.mountsTold, 1);
    EXPECT_EQ(r.speedsTold, 0);
    view.setParkData(kPark);
    EXPECT_EQ(r.real->parkData(), Nullable<U_ASTRO_COORD>(kPark));
}

// A take-over that is undone (the controller was found lost as the mount
// took the data over) leaves every stored value and the mount adopted as
// they were, stored keys and absent ones alike, and tells the listeners
// that the mount before is back (and its speed factor, where it changed);
// the view reads as before the take-over again. For another mount and the same
// one, with and without a park position stored, with a park position and
// a model written before the take-over.
TEST(ConnectingPerMountData, AnUndoneTakeOverLeavesEverythingAsItWas)
{
    for (const bool sameMount : {false, true}) {
        for (const bool parked : {true, false}) {
            SCOPED_TRACE(std::string(sameMount ? "the same mount" : "another mount")
                         + (parked ? ", parked" : ", no park position stored"));
            Rig r(parked);
            const QJsonObject stored = r.store->getRootObject();
            ConnectingPerMountData view(r.real, sameMount ? kLastMount : kOtherMount);
            view.setParkData(U_ASTRO_COORD{0.1, 0.2});
            view.setAlignmentData(model(kOtherMount, 0.03));
            view.takeOver();
            ASSERT_NE(r.store->getRootObject(), stored) << "the take-over changed nothing";
            view.undo();
            EXPECT_EQ(r.store->getRootObject(), stored);
            EXPECT_EQ(r.real->mountIdentity(), kLastMount);
            EXPECT_EQ(r.real->speedFineAdjustmentFactor(), 1.25);
            EXPECT_EQ(r.real->parkData(), parked ? Nullable<U_ASTRO_COORD>(kPark) : Nullable<U_ASTRO_COORD>());
            EXPECT_EQ(r.real->alignmentData().value().alignmentData.CH, 0.01);
            EXPECT_EQ(r.mountsTold, 1);
            EXPECT_EQ(r.restoresTold, 1);
            EXPECT_EQ(r.speedsTold, sameMount ? 0 : 2);
            EXPECT_EQ(view.speedFineAdjustmentFactor(), sameMount ? 1.25 : ConnectingPerMountData::kNeutralSpeedFactor);
            // What the abandoned mount writes from here on stays out.
            view.setParkData({});
            EXPECT_EQ(r.store->getRootObject(), stored);
        }
    }
}
