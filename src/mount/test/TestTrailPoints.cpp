/*
 * Keeps the sweep settings edited through Qt properties and, on start, turns them into a synthetic
 * trail for the connected mount. Every setter goes through store, which emits valueChanged.
 */
#include "mount/test/TestTrailPoints.h"

#include "core/log/MzLog.h"

namespace Telk {

TestTrailPoints::TestTrailPoints(std::shared_ptr<IMountConnection> connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection))
{
}

void TestTrailPoints::setAbsRateDps(double v) { store(sweep_.absRateDps, v); }
void TestTrailPoints::setIntervalMs(unsigned v) { store(sweep_.intervalMs, v); }
void TestTrailPoints::setHaStartDeg(double v) { store(sweep_.haStartDeg, v); }
void TestTrailPoints::setHaEndDeg(double v) { store(sweep_.haEndDeg, v); }

void TestTrailPoints::start()
{
    // Without a connection, the mount pointer stays null and start returns.
    const std::shared_ptr<IMount> mount = connection_ ? connection_->mountShared() : nullptr;
    if (!mount || !mount->canTrackTrailPoints())
        return;
    TrailPointsParam param = TestTrailPointsGenerator::generateHDObsvEastWest(sweep_);
    // Set after generation, so it replaces any name the generator gave.
    param.name = "Test target";
    MzLog("Test trail: HA %.2f to %.2f deg at %.4f deg/s, a point every %u ms (%zu points)", sweep_.haStartDeg,
          sweep_.haEndDeg, sweep_.absRateDps, sweep_.intervalMs, param.points.size());
    // Start at once: the trail's first point is now.
    mount->setTestRunCountDown_Microsec(Nullable<std::uint32_t>(0u));
    // The param is moved into the mount's call; its points were already counted for the log above.
    mount->trackTrailPointsAsync(std::move(param));
}

}  // namespace Telk
