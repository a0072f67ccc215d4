// The user objects with a mount: Go-To targets, refusals, and reading
// where the mount points, against a recording mount in the real holder.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>
#include <cmath>
#include <limits>

#include "catalog/CatalogTestSupport.h"
#include "catalog/userobj/TaskProfileJSON_CE.h"
#include "catalog/userobj/TaskProfileJSON_TE.h"
#include "catalog/userobj/TaskProfile_CE_Factory.h"
#include "catalog/userobj/TaskProfile_TE_Factory.h"
#include "catalog/userobj/UserObjectList.h"
#include "common/MemoryKVStore.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"

using namespace Telk;
using namespace catalogtest;

namespace {

// A NaN right ascension must be caught by startGoTo itself, which emits invalidValue and sends the
// mount nothing.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class UserObjectMountTest : public ::testing::Test {
protected:
    // Each test starts with the shared recording mount attached; RefusedGoTos later swaps in a
    // fresh mount for each case.
    void SetUp() override { connection->setMount(mount); }

    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<MountTest::FakeMount> mount = std::make_shared<MountTest::FakeMount>();
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();

    // Builds a celestial object with right ascension in hours and declination in degrees. A given
    // connection c replaces the fixture's; null keeps the fixture's.
    std::unique_ptr<IUserObject> ce(const char* name, double ra, double dec, bool j2000,
                                    std::shared_ptr<IMountConnection> c = nullptr)
    {
        auto p = std::make_unique<TaskProfile_CE>(sky, c ? c : connection);
        p->set_name(name);
        p->set_ra(ra);
        p->set_dec(dec);
        p->set_isJ2000(j2000);
        return p;
    }
    // Builds a terrestrial object whose two axis positions are in degrees, on the fixture's
    // connection.
    std::unique_ptr<IUserObject> te(const char* name, double axis1, double axis2)
    {
        auto p = std::make_unique<TaskProfile_TE>(sky, connection);
        p->set_name(name);
        p->set_axis1(axis1);
        p->set_axis2(axis2);
        return p;
    }
    // Builds the real holder, a JSON codec over a factory that shares the fixture's sky and
    // connection, stored in the in-memory store, in celestial or terrestrial mode.
    std::unique_ptr<UserObjectList> list(bool celestial)
    {
        if (celestial)
            return std::make_unique<UserObjectList>(
                std::make_shared<TaskProfileJSON_CE>(std::make_shared<TaskProfile_CE_Factory>(sky, connection)), store,
                UserObjectMode_::CE);
        return std::make_unique<UserObjectList>(
            std::make_shared<TaskProfileJSON_TE>(std::make_shared<TaskProfile_TE_Factory>(sky, connection)), store,
            UserObjectMode_::TE);
    }
};

TEST_F(UserObjectMountTest, GoToSendsThePositionOfDateOrTheAxes)
{
    // J2000 is told apart from "of date" by a shift the test chooses.
    sky->j2000ToNow = [](U_ASTRO_COORD c) { return U_ASTRO_COORD {c.coord1 + 0.01, c.coord2 - 0.02}; };
    // Pairs an object with the target the mount must record for it.
    struct Case {
        std::unique_ptr<IUserObject> object;
        AstroCoord expected;
    };
    // Worked numbers: Vega, not J2000, goes as 18.5/24·2π ≈ 4.843 rad and 38.75° in radians
    // unchanged. Deneb, J2000, gets the chosen shift after conversion, +0.01 rad and −0.02 rad.
    // The axis object goes as degrees in radians with type CoordType_MountAxis.
    Case cases[] = {
        {ce("Vega", 18.5, 38.75, false), {{18.5 / 24 * 2 * M_PI, 38.75 * kDeg}, RDJNow}},
        {ce("Deneb", 20.5, -45.25, true), {{20.5 / 24 * 2 * M_PI + 0.01, -45.25 * kDeg - 0.02}, RDJNow}},
        {te("Church tower", 123.5, -4.75), {{123.5 * kDeg, -4.75 * kDeg}, CoordType_MountAxis}},
    };
    for (Case& c : cases) {
        c.object->startGoTo();
        // Each startGoTo appends one target, so back() is the one this case sent.
        const std::vector<MountTarget> sent = mount->targets();
        ASSERT_FALSE(sent.empty());
        const MountTarget& t = sent.back();
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.name, c.object->name().toStdString());
        EXPECT_EQ(t.coord.type, c.expected.type);
        EXPECT_NEAR(t.coord.coord.coord1, c.expected.coord.coord1, 1e-12);
        EXPECT_NEAR(t.coord.coord.coord2, c.expected.coord.coord2, 1e-12);
        // Axis positions are sent with the sidereal rate too.
        EXPECT_EQ(t.trackingRate, TrackingRate::Sidereal);
    }
    EXPECT_EQ(mount->targets().size(), 3u);

    // Without a mount nothing is sent anywhere.
    auto unconnected = std::make_shared<WritableMountConnection>();
    ce("Vega", 18.5, 38.75, false, unconnected)->startGoTo();
    EXPECT_EQ(mount->targets().size(), 3u);
}

// Refusals before the mount and refusals by the mount, each case against a fresh mount.
TEST_F(UserObjectMountTest, RefusedGoTos)
{
    // refusal is what the mount answers to the slew, sent counts the targets that reach it, and
    // altErrors counts altError signals.
    struct Case {
        const char* what;
        std::unique_ptr<IUserObject> object;
        Nullable<SlewToProhibition_::E> refusal;
        const char* message;  // invalidValue, or null
        size_t sent;
        int altErrors;
    };
    // Non-finite values are stopped before sending, so sent is 0, and the message names the field;
    // an infinite axis 2 is also reported as "not a number". When the mount itself refuses, the
    // target has still been sent, so sent is 1.
    Case cases[] = {
        {"R.A. not a number", ce("A", kNaN, 10, true), {}, "R.A. is not a number", 0, 0},
        {"axis 2 infinite", te("B", 10, std::numeric_limits<double>::infinity()), {}, "Axis2 is not a number", 0, 0},
        {"outside the altitude limits", ce("C", 1, 10, false), SlewToProhibition_::AltitudeOutOfRange, nullptr, 1, 1},
        // The mount tells the user itself; "Altitude out of limits" would
        // be wrong.
        {"near the Sun", ce("D", 1, 10, false), SlewToProhibition_::TooCloseToSun, nullptr, 1, 0},
        // Axis positions: the answer is not looked at.
        {"axis target refused", te("E", 10, 20), SlewToProhibition_::AltitudeOutOfRange, nullptr, 1, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh mount per case keeps target counts and refusals from carrying over between
        // cases.
        auto fresh = std::make_shared<MountTest::FakeMount>();
        connection->setMount(fresh);
        // Sets the answer the mount gives to the next slew.
        fresh->with([&](MountTest::FakeMount::State& s) { s.prohibition = c.refusal; });
        QSignalSpy invalid(c.object.get(), &IUserObject::invalidValue);
        QSignalSpy altError(c.object.get(), SIGNAL(altError()));
        c.object->startGoTo();
        EXPECT_EQ(fresh->targets().size(), c.sent);
        EXPECT_EQ(altError.count(), c.altErrors);
        // ASSERT, so that at(0) is never read from an empty spy.
        ASSERT_EQ(invalid.count(), c.message ? 1 : 0);
        if (c.message)
            EXPECT_EQ(invalid.at(0).at(0).toString(), c.message);
    }
}

// Reads the current position through objectLoadCurrent, once per case, celestial and terrestrial,
// with a good or a failed read.
TEST_F(UserObjectMountTest, CurrentObjectIsWhereTheMountPoints)
{
    struct Case {
        bool celestial;
        bool readOk;
        double value1, value2;  // hours/degrees or degrees
        bool j2000;
    };
    // The hand-placed sky takes the observed hour angle/declination as the
    // position of date.
    const Case cases[] = {
        {true, true, 1.5 * 12 / M_PI, 0.25 * 180 / M_PI, false},
        {true, false, 0, 0, true},
        {false, true, 2.0 * 180 / M_PI, -0.5 * 180 / M_PI, false},
        {false, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.celestial ? "celestial" : "terrestrial") << " read ok " << c.readOk);
        // The first coordinate answers the equatorial read and the second the axis read; empty
        // answers make the read fail.
        if (c.readOk)
            mount->answerReads(U_ASTRO_COORD {1.5, 0.25}, U_ASTRO_COORD {2.0, -0.5});
        else
            mount->answerReads({}, {});
        // A new holder for each case, so the current object is made under this case's answers.
        auto objects = list(c.celestial);
        std::unique_ptr<IUserObject> current(objects->objectLoadCurrent());
        QSignalSpy loaded(current.get(), &IUserObject::loaded);
        QSignalSpy readError(current.get(), SIGNAL(readError()));
        QThread* answeredOn = nullptr;
        // A direct connection notes the thread that emits loaded. The test expects its own thread,
        // so the answer must come back to the caller's thread.
        QObject::connect(current.get(), &IUserObject::loaded, current.get(),
                         [&] { answeredOn = QThread::currentThread(); }, Qt::DirectConnection);
        current->loadCurrentAsync();
        // Spins the event loop up to five seconds and fails if loaded never arrives.
        ASSERT_TRUE(loaded.wait(5000));
        EXPECT_EQ(answeredOn, QThread::currentThread());
        // A failed read still ends in loaded, with exactly one readError beside it.
        EXPECT_EQ(readError.count(), c.readOk ? 0 : 1);
        EXPECT_EQ(current->name(), "Current object");
        // The celestial interface is tried first; anything else must be terrestrial.
        if (auto* p = qobject_cast<ITaskProfile_CE*>(current.get())) {
            EXPECT_NEAR(p->ra(), c.value1, 1e-9);
            EXPECT_NEAR(p->dec(), c.value2, 1e-9);
            EXPECT_EQ(p->isJ2000(), c.j2000);
        } else {
            auto* t = qobject_cast<ITaskProfile_TE*>(current.get());
            EXPECT_NEAR(t->axis1(), c.value1, 1e-9);
            EXPECT_NEAR(t->axis2(), c.value2, 1e-9);
        }
    }
}

}  // namespace
