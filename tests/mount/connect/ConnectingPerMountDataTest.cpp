#include <gtest/gtest.h>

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

struct Rig {
    Rig()
    {
        real->initWithMount(kLastMount);
        real->setSpeedFineAdjustmentFactor(1.25);
        real->setParkData(kPark);
    }
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<PerMountData> real = std::make_shared<PerMountData>(store);
};

}  // namespace

// A mount that connects is another one than last time: it is not offered
// the last mount's park position and does not drive with its speed factor,
// and nothing of the last mount is dropped before the connect succeeded.
TEST(ConnectingPerMountData, AnotherMountSeesNothingOfTheLastOneUntilAdopted)
{
    Rig r;
    ConnectingPerMountData view(r.real, r.real->matchMountIdentity(kOtherMount));
    EXPECT_FALSE(view.parkData().hasValue());
    EXPECT_EQ(view.speedFineAdjustmentFactor(), ConnectingPerMountData::kNeutralSpeedFactor);
    view.setParkData({});  // the connect sequence clearing "its" park data
    view.setSpeedFineAdjustmentFactor(0.9);

    // A failed connect ends here: the last mount's values are all kept.
    EXPECT_EQ(r.real->parkData(), Nullable<U_ASTRO_COORD>(kPark));
    EXPECT_EQ(r.real->speedFineAdjustmentFactor(), 1.25);
    EXPECT_EQ(r.real->mountIdentity(), kLastMount);

    // A successful one adopts the new mount, which drops the old values.
    EXPECT_FALSE(view.adopt(kOtherMount));
    EXPECT_EQ(r.real->mountIdentity(), kOtherMount);
    EXPECT_FALSE(r.real->parkData().hasValue());
    view.setParkData(U_ASTRO_COORD{0.1, 0.2});
    EXPECT_EQ(r.real->parkData(), Nullable<U_ASTRO_COORD>(U_ASTRO_COORD{0.1, 0.2}));
}

// The same mount reads its own values at once. The park position the
// connect took up and clears is cleared in the store only once the mount
// is adopted: a connect that fails leaves it stored.
TEST(ConnectingPerMountData, TheSameMountSeesItsOwnValuesAtOnce)
{
    Rig r;
    ConnectingPerMountData view(r.real, r.real->matchMountIdentity(kLastMount));
    EXPECT_EQ(view.parkData(), Nullable<U_ASTRO_COORD>(kPark));
    EXPECT_EQ(view.speedFineAdjustmentFactor(), 1.25);
    view.setParkData({});
    EXPECT_FALSE(view.parkData().hasValue());
    EXPECT_EQ(r.real->parkData(), Nullable<U_ASTRO_COORD>(kPark));
    EXPECT_TRUE(view.adopt(kLastMount));
    EXPECT_FALSE(r.real->parkData().hasValue());
    view.setParkData(kPark);
    EXPECT_EQ(r.real->parkData(), Nullable<U_ASTRO_COORD>(kPark));
}
