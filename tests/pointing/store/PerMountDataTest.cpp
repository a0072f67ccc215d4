/*
 * Tests of PerMountData over an in-memory key-value store. Values kept per mount are the speed
 * fine factor, the park position and the alignment model text. They survive a new mount identity
 * that matches the stored one and are removed from the store when the version or the mode differs.
 * Rig pairs one store with one PerMountData and counts mountChanged callbacks. Several tests build
 * a second PerMountData over the same store to show that values are read back from storage.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "PointingTestSupport.h"
#include "common/MemoryKVStore.h"
#include "pointing/store/PerMountData.h"
#include "pointing/store/TransportCipherSettings.h"

using namespace Telk;
using namespace pointingtest;

namespace {

// The keys every copy of the application starts with.
const TransportCipherKeys kBuiltInKeys;

// Builds an identity from a plain version number; mcVersionBytes converts it to the stored form,
// and the test of dropped values reads it back through mcVersionNumber.
MountIdentity mount(int mcv, MountMode_::E mode, int kind = 3)
{
    MountIdentity id;
    id.mcVersion = MountIdentity::mcVersionBytes(mcv);
    id.mountMode = mode;
    id.kindCode = kind;
    return id;
}

// The record counts as a model because it has an align method and one sample; the model-text test
// shows that text without both is stored empty.
TransportAlignmentData fittedRecord(const MountIdentity& id)
{
    TransportAlignmentData tad;
    tad.identity = id;
    tad.alignmentData = DefaultAlignmentData::makeDefault(id.mountMode, at(48));
    tad.alignmentData.alignMethod = 2;
    tad.location = at(48);
    tad.samples.samples = {{{0.1, 0.2}, {0.1, 0.2}, "Vega"}};
    return tad;
}

struct Rig {
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<PerMountData> data = std::make_shared<PerMountData>(store);
    int mountChanges = 0;
    Rig()
    {
        // mountChanged is a callback list rather than a Qt signal, so it is counted here instead
        // of with QSignalSpy.
        data->mountChanged.append([this] { ++mountChanges; });
    }
    // Values stored for the mount (version 0x010203, EQ).
    void fillFor(const MountIdentity& id)
    {
        data->initWithMount(id);
        data->setSpeedFineAdjustmentFactor(1.25);
        data->setParkData(U_ASTRO_COORD{0.5, -0.25});
        data->setAlignmentData(fittedRecord(id));
        // Zeroed so each test counts only the mount changes that it causes itself.
        mountChanges = 0;
    }
};

}  // namespace

TEST(PerMountData, FreshStoreAdoptsTheDefaultMountWithoutDropping)
{
    Rig r;
    // Written before any mount is known; the first initWithMount still returns true and keeps this
    // value, because there is no previous identity to differ from.
    r.store->saveDouble("mount.speed_fine_factor", 1.5);
    EXPECT_FALSE(r.data->hasMountIdentity());
    EXPECT_THROW(r.data->mountIdentity(), std::logic_error);
    EXPECT_THROW(r.data->mountMode(), std::logic_error);
    EXPECT_TRUE(r.data->initWithMount(mount(0, MountMode_::AZ)));
    EXPECT_EQ(r.mountChanges, 1);
    EXPECT_DOUBLE_EQ(r.data->speedFineAdjustmentFactor(), 1.5);
    EXPECT_EQ(r.data->mountMode(), MountMode_::AZ);
}

TEST(PerMountData, AnotherMountDropsItsValues)
{
    const MountIdentity first = mount(0x010203, MountMode_::EQ, 3);
    // same tells whether the stored values must survive; a change of kind code alone counts as the
    // same mount, while a change of version or mode drops everything.
    struct Case { const char* what; MountIdentity next; bool same; };
    const Case cases[] = {
        {"same mount", first, true},
        {"other kind only", mount(0x010203, MountMode_::EQ, 6), true},
        {"other version", mount(0x010204, MountMode_::EQ, 3), false},
        {"other mode", mount(0x010203, MountMode_::AZ, 3), false},
    };
    for (const Case& c : cases) {
        Rig r;
        r.fillFor(first);
        // Created after fillFor so that only the notification caused by the drop is counted.
        QSignalSpy speed(r.data.get(), &IPerMountDataBasic::speedChanged);
        EXPECT_EQ(r.data->matchMountIdentity(c.next), c.same) << c.what;
        EXPECT_EQ(r.data->initWithMount(c.next), c.same) << c.what;
        // mountChanged fires once even when the mount matches and nothing is dropped.
        EXPECT_EQ(r.mountChanges, 1);
        EXPECT_EQ(r.data->mountIdentity(), c.next);
        if (c.same) {
            EXPECT_DOUBLE_EQ(r.data->speedFineAdjustmentFactor(), 1.25);
            EXPECT_TRUE(r.data->parkData().hasValue());
            EXPECT_TRUE(r.data->alignmentData().hasValue());
            EXPECT_EQ(speed.count(), 0);
        } else {
            EXPECT_DOUBLE_EQ(r.data->speedFineAdjustmentFactor(), 1.0) << c.what;
            EXPECT_FALSE(r.data->parkData().hasValue());
            EXPECT_FALSE(r.data->alignmentData().hasValue());
            EXPECT_EQ(r.data->alignmentDataText(), "");
            // Dropping deletes these keys from the store, so a fresh object cannot read the old
            // values back.
            for (const char* key : {"mount.speed_fine_factor", "align.axis1", "align.axis2", "align.data"})
                EXPECT_FALSE(r.store->exists(key)) << key;
            // The identity just adopted is recorded under the lastmount keys; -1 is the default
            // returned when a key is absent.
            EXPECT_EQ(r.store->loadInt("lastmount.mcv", -1), c.next.mcVersionNumber());
            EXPECT_EQ(r.store->loadInt("lastmount.mmode", -1), static_cast<int>(c.next.mountMode));
            EXPECT_EQ(speed.count(), 1);  // the page sees the factor back at 1.0
        }
    }
}

TEST(PerMountData, SpeedFactorNotifiesChangesOnly)
{
    Rig r;
    IPerMountDataBasic& basic = *r.data;
    QSignalSpy changed(r.data.get(), &IPerMountDataBasic::speedChanged);
    EXPECT_DOUBLE_EQ(basic.speedFineAdjustmentFactor(), 1.0);
    basic.setSpeedFineAdjustmentFactor(1.0);
    EXPECT_EQ(changed.count(), 0);
    basic.setSpeedFineAdjustmentFactor(1.2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(r.data->property("speedFineAdjustmentFactor").toDouble(), 1.2);
    // A new object over the same store reads 1.2, so the setter writes through to the store at
    // once.
    EXPECT_DOUBLE_EQ(PerMountData(r.store).speedFineAdjustmentFactor(), 1.2);
}

TEST(PerMountData, ParkPositionIsThereWhenAxisOneIs)
{
    Rig r;
    EXPECT_FALSE(r.data->parkData().hasValue());
    // Only axis 1 is written, yet a park position exists, with axis 2 read as 0.0.
    r.store->saveDouble("align.axis1", 0.7);
    const Nullable<U_ASTRO_COORD> p = PerMountData(r.store).parkData();
    ASSERT_TRUE(p.hasValue());
    EXPECT_EQ(p.value(), (U_ASTRO_COORD{0.7, 0.0}));
    // A park position at zero is a park position.
    r.data->setParkData(U_ASTRO_COORD{0.0, 0.0});
    EXPECT_TRUE(r.data->parkData().hasValue());
    // An empty Nullable clears the park position and also removes the axis 2 key.
    r.data->setParkData({});
    EXPECT_FALSE(r.data->parkData().hasValue());
    EXPECT_FALSE(r.store->exists("align.axis2"));
}

TEST(PerMountData, ModelTextStoredOnlyForAFitOrSamples)
{
    Rig r;
    const MountIdentity id = mount(0x010203, MountMode_::EQ);
    r.data->initWithMount(id);
    TransportAlignmentData plain = fittedRecord(id);
    // Without an align method and with no samples, the record is not worth keeping as a model.
    plain.alignmentData.alignMethod.reset();
    plain.samples = {};
    r.data->setAlignmentData(plain);
    // Expecting an empty text rather than the default "x" shows that the key is written empty, not
    // left absent.
    EXPECT_EQ(r.store->loadString("align.data", "x"), "");
    EXPECT_FALSE(r.data->alignmentData().hasValue());

    r.data->setAlignmentData(fittedRecord(id));
    // With no cipher settings in the store, the text is the record encoded with the built-in keys.
    EXPECT_EQ(r.data->alignmentDataText(), fittedRecord(id).toString(kBuiltInKeys));
    EXPECT_EQ(r.data->alignmentData().value().samples, fittedRecord(id).samples);

    // A text that no longer reads is no model, and stays until replaced.
    r.store->saveString("align.data", "garbage");
    PerMountData reread(r.store);
    EXPECT_FALSE(reread.alignmentData().hasValue());
    EXPECT_EQ(reread.alignmentDataText(), "garbage");
}

TEST(PerMountData, AdoptingFromARecord)
{
    Rig r;
    r.fillFor(mount(1, MountMode_::EQ));
    const MountIdentity other = mount(2, MountMode_::AZ, 7);
    // The record's identity differs from the filled mount, so it is adopted, the park position is
    // dropped and the record becomes the model.
    r.data->initWithTad(fittedRecord(other));
    EXPECT_EQ(r.mountChanges, 1);
    EXPECT_EQ(r.data->mountIdentity(), other);
    EXPECT_FALSE(r.data->parkData().hasValue());
    EXPECT_EQ(r.data->alignmentData().value().identity, other);

    // loadOnlyMount adopts the mount of the stored model.
    PerMountData fresh(r.store);
    // loadOnlyMount takes the identity from the stored model text; over an empty store it returns
    // false.
    EXPECT_TRUE(fresh.loadOnlyMount());
    EXPECT_EQ(fresh.mountIdentity(), other);
    EXPECT_FALSE(PerMountData(std::make_shared<MemoryKVStore>()).loadOnlyMount());
}

TEST(PerMountData, TransportKeysComeFromTheSettings)
{
    Rig r;
    const MountIdentity id = mount(5, MountMode_::EQ);
    // The model is written with the check key from the store, so decoding it with the built-in
    // keys fails while the object itself still reads it.
    r.store->saveString(TransportCipherSettings::kCheckKeyKey, "local");
    r.data->initWithMount(id);
    r.data->setAlignmentData(fittedRecord(id));
    EXPECT_TRUE(r.data->alignmentData().hasValue());
    EXPECT_FALSE(TransportAlignmentData::fromString(r.data->alignmentDataText(), kBuiltInKeys).hasValue());
    // An empty key would make the check value meaningless: the default holds.
    r.store->saveString(TransportCipherSettings::kCheckKeyKey, "");
    // read falls back to its defaults for an empty key and for a null store.
    EXPECT_EQ(TransportCipherSettings::read(r.store.get()).checkKey, "vormelka");
    EXPECT_EQ(TransportCipherSettings::read(nullptr).keyPrefix, "pruq");
}
