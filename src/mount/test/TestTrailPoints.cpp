#include "mount/test/TestTrailPoints.h"

#include "core/MzLog.h"

namespace Telk {

TestTrailPoints::TestTrailPoints(std::shared_ptr<IMountConnection> connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection))
{
}

void TestTrailPoints::setAbsRateDps(double v)
{
    sweep_.absRateDps = v;
    emit valueChanged();
}

void TestTrailPoints::setIntervalMs(unsigned v)
{
    sweep_.intervalMs = v;
    emit valueChanged();
}

void TestTrailPoints::setHaStartDeg(double v)
{
    sweep_.haStartDeg = v;
    emit valueChanged();
}

void TestTrailPoints::setHaEndDeg(double v)
{
    sweep_.haEndDeg = v;
    emit valueChanged();
}

void TestTrailPoints::start()
{
    const std::shared_ptr<IMount> mount = connection_ ? connection_->mountShared() : nullptr;
    if (!mount || !mount->canTrackTrailPoints())
        return;
    TrailPointsParam param = TestTrailPointsGenerator::generateHDObsvEastWest(sweep_);
    param.name = "Test target";
    MzLog("Test trail: HA %.2f to %.2f deg at %.4f deg/s, a point every %u ms (%zu points)", sweep_.haStartDeg,
          sweep_.haEndDeg, sweep_.absRateDps, sweep_.intervalMs, param.points.size());
    // Start at once: the trail's first point is now.
    mount->setTestRunCountDown_Microsec(Nullable<std::uint32_t>(0u));
    mount->trackTrailPointsAsync(std::move(param));
}

}  // namespace Telk
