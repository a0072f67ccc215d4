// Every way of sending the mount to a sky position passes the one Sun guard
// of the mount object.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "common/TestAngles.h"
#include "common/WaitUntil.h"
#include "mount/fakes/MountWorld.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using namespace Telk::Test::Angles;

namespace {

struct EntryPoint {
    const char* name;
    MountMode_::E mode;
    // Where the motion would lead (right ascension and declination of
    // date); the Sun is put there.
    std::function<U_ASTRO_COORD(MountWorld&, Mount&)> destination;
    // Asks for the motion; true when it was started.
    std::function<bool(MountWorld&, Mount&, const U_ASTRO_COORD& destination)> start;
};

// Go-Tos begun since the row's watch was set (watchGoTos). Time runs fast
// here: a Go-To the manager took may not have begun yet, or may have ended
// again already, having told the listeners.
std::atomic<int> goToStarts{0};

void watchGoTos(Mount& m)
{
    goToStarts = 0;
    m.slewToStateListeners.append([&m] {
        if (m.slewingTo())
            ++goToStarts;
    });
}

bool goToStarted(Mount& m)
{
    return m.lastTask(MountResource::Axis1) == MountTaskTag::SlewTo || goToStarts.load() > 0;
}

U_ASTRO_COORD starAt(MountWorld& w, Mount&) { return w.rdJNowAt(160 * kDeg, 40 * kDeg); }

// Where the mount points after a Go-To to a star, as it computes it.
U_ASTRO_COORD afterAGoTo(MountWorld& w, Mount& m)
{
    EXPECT_TRUE(m.slewToAsync(MountTarget{"star", {starAt(w, m), RDJNow}, TrackingRate::Sidereal}));
    EXPECT_TRUE(pollUntil([&] { return !m.slewingTo() && m.lastTask(MountResource::Axis1) != MountTaskTag::SlewTo; }));
    return m.readRDJNow().value();
}

std::vector<EntryPoint> entryPoints()
{
    const auto goTo = [](CoordType kind) {
        return [kind](MountWorld& w, Mount& m, const U_ASTRO_COORD& rd) {
            const AstroCoord coord = w.astroCalc->calcCoord({rd, RDJNow}, kind);
            return m.slewToAsync(MountTarget{"object", coord, TrackingRate::Sidereal}) && goToStarted(m);
        };
    };
    return {
        {"Go-To, right ascension of J2000 (lists, search)", MountMode_::EQ, starAt, goTo(RDJ2000)},
        {"Go-To, right ascension of date", MountMode_::EQ, starAt, goTo(RDJNow)},
        {"Go-To, observed azimuth and altitude", MountMode_::AZ, starAt, goTo(AzAltObsv)},
        {"Go-To, observed hour angle (user objects)", MountMode_::EQ, starAt, goTo(HDObsv)},
        {"Go-To, axis positions (user objects by axes)", MountMode_::EQ, starAt,
         [](MountWorld& w, Mount& m, const U_ASTRO_COORD& rd) {
             const U_ASTRO_COORD hd = w.astroCalc->calcCoord({rd, RDJNow}, HDObsv).coord;
             const U_ASTRO_COORD axes = w.pae->getMountAxis(w.alignment->toMAAligned_SlewTo(hd, m.lastMountAxis()));
             return m.slewToAsync(MountTarget{"axes", {axes, CoordType_MountAxis}, TrackingRate::Sidereal})
                    && goToStarted(m);
         }},
        {"side of pier change", MountMode_::EQ, afterAGoTo,
         [](MountWorld&, Mount& m, const U_ASTRO_COORD&) {
             const SideOfPier now = m.sideOfPier().value();
             return m.setSideOfPier(now == SideOfPier_0 ? SideOfPier_1 : SideOfPier_0) == CmdRetType_::Ok
                    && goToStarted(m);
         }},
        {"trail points", MountMode_::EQ, starAt,
         [](MountWorld& w, Mount& m, const U_ASTRO_COORD& rd) {
             TrailPointsParam trail;
             trail.name = "satellite";
             trail.intervalUs = 1000000;
             trail.startUnixMs = w.clock->unixMs() + 60000;
             trail.coordKind = TrailPointsParam::kRaDecOfDate;
             // Passing the destination on the way.
             trail.points = {{rd.coord1 - 8 * kDeg, rd.coord2}, rd, {rd.coord1 + 8 * kDeg, rd.coord2}};
             // In virtual time the trail may have been followed to its end
             // already; having begun, it left its record.
             return m.trackTrailPointsAsync(std::move(trail))
                    && (m.lastTask(MountResource::Axis1) == MountTaskTag::TrailPoints
                        || m.trailPointsTaskInfo().hasValue());
         }},
        {"point and track", MountMode_::AZ, starAt,
         [](MountWorld&, Mount& m, const U_ASTRO_COORD& rd) {
             m.setPointAndTrackTarget(MountTarget{"satellite", {rd, RDJNow}, TrackingRate::Sidereal});
             return m.pointAndTrackTarget().hasValue();
         }},
    };
}

}  // namespace

TEST(MountSunGuard, EveryWayToASkyPositionIsRefusedNearTheSunWithoutPermission)
{
    for (const EntryPoint& e : entryPoints()) {
        for (const bool permitted : {false, true}) {
            SCOPED_TRACE(std::string(e.name) + (permitted ? ", permitted" : ", not permitted"));
            MountWorld w;
            auto m = w.makeEmulatedMount(e.mode);
            ASSERT_NE(m, nullptr);
            const U_ASTRO_COORD destination = e.destination(w, *m);
            w.sun->placeAt({destination.coord1 + 1 * kDeg, destination.coord2});
            w.sunPermission->on = permitted;
            w.messages->clear();
            watchGoTos(*m);

            EXPECT_EQ(e.start(w, *m, destination), permitted);
            if (!permitted) {
                ASSERT_EQ(w.messages->texts().size(), 1u);
                EXPECT_NE(w.messages->texts()[0].find("too close to the Sun"), std::string::npos)
                    << w.messages->texts()[0];
                EXPECT_EQ(m->slewToProhibition(MountTarget{"", {destination, RDJNow}, TrackingRate::Sidereal}),
                          Nullable<SlewToProhibition_::E>(SlewToProhibition_::TooCloseToSun));
            }
            m->abortSlewAsync();
        }
    }
}

// Far from the Sun nothing is refused, with or without the permission.
TEST(MountSunGuard, APositionAwayFromTheSunNeedsNoPermission)
{
    MountWorld w;
    auto m = w.makeEmulatedMount(MountMode_::EQ);
    ASSERT_NE(m, nullptr);
    const U_ASTRO_COORD star = w.rdJNowAt(160 * kDeg, 40 * kDeg);
    w.sun->placeAt({star.coord1 + 6 * kDeg, star.coord2});
    EXPECT_FALSE(m->slewToProhibition(MountTarget{"", {star, RDJNow}, TrackingRate::Sidereal}).hasValue());
    EXPECT_TRUE(m->slewToAsync(MountTarget{"", {star, RDJNow}, TrackingRate::Sidereal}));
    EXPECT_TRUE(w.messages->texts().empty());
    m->abortSlewAsync();
}
