/*
 * Drives AlignmentDataContainer through a PointingRig. In the rig, perMount keeps a stored record
 * per mount, location holds the observing place, model is the shared holder of the model in force,
 * and alignment converts with it and fires alignmentChanged. The tests cover when initWithMount
 * loads a stored model, how alignMethod maps to a star count, which models a new place rebuilds,
 * which writes are refused before a mount or on non-finite values, the order of notifications,
 * records loaded from outside, the fallback record with no mount, the page's sample rows, and
 * undoing another mount's take-over.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <string>
#include <vector>

#include "PointingRig.h"

using namespace Telk;
using namespace pointingtest;

namespace {

const MountIdentity kMount = kEqMount;

struct Rig : PointingRig {
    using PointingRig::PointingRig;

    // A two-star model of kMount made at `where`, in the store.
    void storeModelMadeAt(const CLocation& where)
    {
        // The mount is made known before its record is stored; the tests then call initWithMount
        // again to load it.
        perMount->initWithMount(kMount);
        TransportAlignmentData tad;
        tad.identity = kMount;
        // The first error term is 3 arcmin, which idAmin reports after loading.
        tad.alignmentData = modelWith(MountMode_::EQ, where, rotation(1, arcmin(20)), arcmin(3), arcmin(2), arcmin(1));
        tad.alignmentData.alignMethod = 2;
        tad.location = where;
        tad.samples.samples = {{{0.1, 0.2}, {0.11, 0.21}, "Vega"}, {{-0.5, 0.9}, {-0.49, 0.91}, "Deneb"}};
        tad.samples.alignIndexes = {0, 1};
        perMount->setAlignmentData(tad);
    }

    ALIGNMENT_DATA twoStarModel()
    {
        // Builds a default model for the rig's current place, marked two-star, with a CH of 4
        // arcmin that a default does not have.
        ALIGNMENT_DATA ad = DefaultAlignmentData::makeDefault(MountMode_::EQ, location->location());
        ad.alignMethod = 2;
        ad.CH = arcmin(4);
        return ad;
    }
};

// Latitude `meters` north of `from` (the haversine of a pure latitude step
// is linear).
CLocation northOf(const CLocation& from, double meters)
{
    CLocation l = from;
    // The step in radians is meters over half this constant. The distance check at the end of the
    // first test expects exactly these meters back from distanceMeter.
    l.latitudeRad += 2.0 * meters / 12742017.5428;
    return l;
}

}  // namespace

TEST(AlignmentDataContainer, StoredModelLoadsOnlyNearWhereItWasMade)
{
    const CLocation here = at(48.0, -11.0);
    {
        Rig r(here);
        // At 150 m, the place is close enough for the stored model to load.
        const CLocation made = northOf(here, 150);
        r.storeModelMadeAt(made);
        // The spy starts after the record is stored, so it counts only what the second
        // initWithMount sends.
        QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);
        r.perMount->initWithMount(kMount);
        EXPECT_EQ(changed.count(), 1);
        ASSERT_TRUE(r.container->hasAlignmentData());
        EXPECT_EQ(r.container->alignedStarCount(), 2);
        EXPECT_EQ(r.container->syncSamples().samples.size(), 2u);
        EXPECT_NEAR(r.container->idAmin(), 3.0, 1e-9);
        // Loading also moves the location to where the model was made.
        EXPECT_EQ(r.location->location().latitudeRad, made.latitudeRad);  // the model's place
        EXPECT_EQ(r.messages->texts, std::vector<std::string>{"Alignment data and location loaded"});
    }
    {
        Rig r(here);
        // At 250 m, the place is too far. The mount gets the default model for here instead, and
        // the stored record stays.
        r.storeModelMadeAt(northOf(here, 250));
        // The stored text is taken before init so that the end can check init left it unchanged.
        const std::string text = r.perMount->alignmentDataText();
        r.perMount->initWithMount(kMount);
        ASSERT_TRUE(r.container->hasAlignmentData());
        EXPECT_EQ(r.container->alignedStarCount(), 0);
        EXPECT_EQ(r.container->alignmentData(), DefaultAlignmentData::makeDefault(MountMode_::EQ, here));
        EXPECT_TRUE(r.container->syncSamples().samples.empty());
        EXPECT_EQ(r.location->location(), here);
        EXPECT_TRUE(r.messages->texts.empty());
        EXPECT_EQ(r.perMount->alignmentDataText(), text);  // left in the store
    }
    EXPECT_NEAR(AlignmentDataContainer::distanceMeter(northOf(here, 150), here), 150.0, 1e-6);
}

TEST(AlignmentDataContainer, AlignedStarCountByMethod)
{
    Rig r;
    // With no mount there is no model, so the count and every error term read zero.
    EXPECT_EQ(r.container->alignedStarCount(), 0);  // no model at all
    EXPECT_EQ(r.container->idAmin(), 0.0);
    EXPECT_EQ(r.container->melAmin(), 0.0);
    EXPECT_EQ(r.container->tiltAmin(), 0.0);
    r.perMount->initWithMount(kMount);
    EXPECT_EQ(r.container->alignedStarCount(), 0);  // default model
    // Pairs of alignMethod and expected star count: 4 and 5 count two, while 0 and 7 count one.
    // Only the default model counts zero.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 2}, {7, 1}, {0, 1}};
    for (const auto& c : cases) {
        ALIGNMENT_DATA ad = r.twoStarModel();
        ad.alignMethod = c.first;
        r.container->setAlignmentData(&ad, SyncSamples());
        EXPECT_EQ(r.container->alignedStarCount(), c.second) << c.first;
    }
}

TEST(AlignmentDataContainer, LocationChangeRebuildsOnlyADefaultModel)
{
    Rig r(at(48));
    r.perMount->initWithMount(kMount);
    r.container->setChAmin(5.0);
    r.container->setNpAmin(-2.0);
    // Moving from latitude 48 to -30 rebuilds the default with the southern T and carries CH and
    // NP over.
    r.location->setLocation(at(-30));
    // Southern default now, with CH and NP kept.
    EXPECT_EQ(r.container->alignmentData().T, CMatrix::DiagMatrix(1.0, -1.0, -1.0));
    EXPECT_NEAR(r.container->chAmin(), 5.0, 1e-12);
    EXPECT_NEAR(r.container->npAmin(), -2.0, 1e-12);

    // A non-default model stays exactly as it is when the place changes.
    const ALIGNMENT_DATA ad = r.twoStarModel();
    r.container->setAlignmentData(&ad, SyncSamples());
    r.location->setLocation(at(10));
    EXPECT_EQ(r.container->alignmentData(), ad);
}

TEST(AlignmentDataContainer, ResetAndErrorTermsPersist)
{
    Rig r;
    // Before any mount: the pages' reset and compensation writes change
    // nothing (they must not raise into QML); the procedures' reset that
    // keeps CH and NP has no model to keep them from.
    {
        QSignalSpy unchanged(r.container.get(), &IAlignmentDataContainer::valueChanged);
        r.container->setChAmin(1.0);
        r.container->setNpAmin(1.0);
        r.container->reset();
        EXPECT_EQ(unchanged.count(), 0);
        EXPECT_FALSE(r.container->hasAlignmentData());
        // The key was never written, so loadString returns the given fallback.
        EXPECT_EQ(r.store->loadString("align.data", "none"), "none");
    }
    // With no mount there is no model to keep CH and NP from, so this call throws instead of doing
    // nothing.
    EXPECT_THROW(r.container->resetKeepingChNp(), std::logic_error);
    r.perMount->initWithMount(kMount);
    ALIGNMENT_DATA ad = r.twoStarModel();
    SyncSamples ss;
    ss.samples = {{{0.1, 0.2}, {0.1, 0.2}, "Vega"}};
    ss.alignIndexes = {0};
    r.container->setAlignmentData(&ad, std::move(ss));
    EXPECT_NE(r.store->loadString("align.data", ""), "");

    QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);
    r.container->setChAmin(1.0);
    EXPECT_EQ(changed.count(), 1);
    // 1 arcmin is π/(180·60) = π/10800 rad, and the stored record gets the same value.
    EXPECT_DOUBLE_EQ(r.container->alignmentData().CH, M_PI / 10800);
    EXPECT_DOUBLE_EQ(r.perMount->alignmentData().value().alignmentData.CH, M_PI / 10800);

    // A value that is not a number is refused, nothing changes.
    r.container->setNpAmin(std::nan(""));
    // The NaN is refused: no signal is sent and NP stays 0.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(r.container->alignmentData().NP, 0.0);
    ALIGNMENT_DATA bad = ad;
    // One infinite entry in T makes the whole model refused.
    bad.T.m[0] = INFINITY;
    r.container->setAlignmentData(&bad, SyncSamples());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(r.container->alignmentData().isFinite());

    r.container->reset();
    EXPECT_TRUE(r.container->syncSamples().samples.empty());
    // The key now holds an empty string rather than the fallback "x", so it is present but empty.
    EXPECT_EQ(r.store->loadString("align.data", "x"), "");
    EXPECT_EQ(r.container->alignedStarCount(), 0);
    EXPECT_EQ(r.container->alignmentData().CH, 0.0);
}

TEST(AlignmentDataContainer, RefusedResetNotifiesNobody)
{
    Rig r;
    r.perMount->initWithMount(kMount);
    const std::string stored = r.store->loadString("align.data", "");
    // A model in the shared holder whose CH is not a number: the default
    // that keeps it is refused, by the procedures' reset and by a new place.
    ALIGNMENT_DATA bad = r.container->alignmentData();
    bad.CH = std::nan("");
    // The value is set straight in the shared holder, past the container's checks. Both a reset
    // that keeps CH and NP and a new place would build a default carrying this NaN, and that
    // default is refused.
    r.model->set(bad);
    int listeners = 0;
    // changed is a callback list separate from the Qt signal; both must stay silent.
    r.container->changed.append([&] { ++listeners; });
    QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);
    r.container->resetKeepingChNp();
    r.location->setLocation(at(10));
    EXPECT_EQ(listeners, 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(std::isnan(r.model->value().CH));
    EXPECT_EQ(r.store->loadString("align.data", ""), stored);
}

TEST(AlignmentDataContainer, NotifiesTransformsFirst)
{
    Rig r;
    r.perMount->initWithMount(kMount);
    std::vector<std::string> order;
    r.alignment->alignmentChanged.append([&] { order.push_back("transforms"); });
    r.container->changed.append([&] { order.push_back("listeners"); });
    QObject::connect(r.container.get(), &IAlignmentDataContainer::valueChanged, [&] { order.push_back("signal"); });
    r.container->reset();
    // The transforms hear first, then the changed callbacks, then the Qt signal.
    EXPECT_EQ(order, (std::vector<std::string>{"transforms", "listeners", "signal"}));
}

TEST(AlignmentDataContainer, RecordsFromOutside)
{
    Rig r;
    r.perMount->initWithMount(kMount);
    // Starts from the current mount's own record, so the identity matches.
    TransportAlignmentData tad = r.container->getTad();
    tad.alignmentData = r.twoStarModel();
    tad.samples.samples = {{{0.3, 0.4}, {0.3, 0.4}, "Altair"}};

    // Same mount: loaded, stored, one notification.
    EXPECT_TRUE(r.container->tadIdentityMatchesCurrent(tad));
    QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);
    r.container->loadTad(tad);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(r.container->alignedStarCount(), 2);
    EXPECT_EQ(r.perMount->alignmentData().value().samples, tad.samples);

    // Another mount (a different kind code counts here): adopted, stored for
    // it, loaded.
    TransportAlignmentData other = tad;
    // Only kindCode differs, and that alone makes the identity another mount's.
    other.identity.kindCode = 6;
    EXPECT_FALSE(r.container->tadIdentityMatchesCurrent(other));
    // loadTad with a foreign identity adopts that mount in perMount, stores the record under it,
    // and loads the model and samples.
    r.container->loadTad(other);
    EXPECT_EQ(r.perMount->mountIdentity(), other.identity);
    EXPECT_EQ(r.perMount->alignmentData().value().identity, other.identity);
    EXPECT_EQ(r.container->getTad().identity, other.identity);
    EXPECT_EQ(r.container->syncSamples(), tad.samples);
}

TEST(AlignmentDataContainer, AnyRecordFallsBackToADefault)
{
    Rig r(at(20));
    EXPECT_FALSE(r.container->tadIdentityMatchesCurrent(TransportAlignmentData()));
    // Before any mount, getTad throws, while getAnyTad still returns a record.
    EXPECT_THROW(r.container->getTad(), std::logic_error);
    const TransportAlignmentData any = r.container->getAnyTad();
    EXPECT_EQ(any.identity, (MountIdentity{{0xFF, 0xFF, 0xFF}, MountMode_::AZ, 7}));
    // The fallback is an AZ default for the rig's place at latitude 20.
    EXPECT_EQ(any.alignmentData, DefaultAlignmentData::makeDefault(MountMode_::AZ, at(20)));
    EXPECT_TRUE(any.samples.samples.empty());
}

TEST(AlignmentDataContainer, SampleRowsForThePage)
{
    Rig r;
    r.perMount->initWithMount(kMount);
    SyncSamples ss;
    // Only the first position of each sample is shown in the rows; the second is left empty.
    ss.samples = {{{deg(10), deg(20)}, {}, "Vega"}, {{deg(30), deg(40)}, {}, "Deneb"}, {{deg(50), deg(60)}, {}, "Altair"}};
    ss.alignIndexes = {2, 0};
    const ALIGNMENT_DATA ad = r.twoStarModel();
    r.container->setAlignmentData(&ad, std::move(ss));
    // There is one row per sample, in sample order: a is the formatted position, b the name, and c
    // the 1-based place in alignIndexes in brackets, left empty when the sample is not aligned.
    const std::vector<AstroListUIItem> rows = r.container->syncSamples_UI();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].a, "10/20");  // the fake calculator passes positions through
    EXPECT_EQ(rows[0].b, "Vega");
    // Sample 0 is second in alignIndexes {2, 0}, hence [2]; sample 2 is first, hence [1].
    EXPECT_EQ(rows[0].c, "[2]");
    EXPECT_EQ(rows[1].c, "");
    EXPECT_EQ(rows[2].c, "[1]");
    // The row of a sample not used for alignment is still enabled.
    EXPECT_TRUE(rows[1].isEnableListItem);
}

// Another mount takes the stored data over and the take-over is undone
// (its controller was found lost meanwhile): the model and the samples in
// force before it are in force again, exactly, and the pages are told,
// with no message of a model loaded. Where no mount was known yet, there
// is again no model.
TEST(AlignmentDataContainer, AnUndoneTakeOverPutsBackTheModelInForce)
{
    const CLocation here = at(48.0, -11.0);
    // Runs once with kMount's model loaded and once with no mount known.
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "a mount's model in force" : "no mount known yet");
        Rig r(here);
        if (known) {
            r.storeModelMadeAt(here);
            r.perMount->initWithMount(kMount);
            ASSERT_EQ(r.container->alignedStarCount(), 2);
        }
        const bool hadModel = r.container->hasAlignmentData();
        // Holds the model object in force; it is dereferenced only when there was a model.
        const std::shared_ptr<const ALIGNMENT_DATA> inForce = r.model->snapshot();
        const std::size_t samples = r.container->syncSamples().samples.size();
        // Clears the setup's load message so that any new message would show.
        r.messages->texts.clear();

        const PerMountDataSnapshot before = r.perMount->snapshot();
        // adoptUntold switches to kAzMount, and tellAdopted then announces the switch against the
        // earlier snapshot. That leaves a model with no aligned stars in force.
        r.perMount->adoptUntold(kAzMount);
        r.perMount->tellAdopted(before);
        ASSERT_TRUE(r.container->hasAlignmentData());
        ASSERT_EQ(r.container->alignedStarCount(), 0) << "the other mount's model is not in force";

        QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);
        // Restoring the earlier snapshot must send exactly one change and bring back presence,
        // model and sample count.
        r.perMount->restore(before);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(r.container->hasAlignmentData(), hadModel);
        if (hadModel)
            EXPECT_EQ(r.container->alignmentData(), *inForce);
        EXPECT_EQ(r.container->syncSamples().samples.size(), samples);
        EXPECT_EQ(r.messages->texts, std::vector<std::string>{});
    }
}
