#include "peripherals/CameraSettings.h"

namespace Telk {

namespace {

const char* const kExposureKey = "skycam.exposure_time";
const char* const kIsoKey = "skycam.iso";
const char* const kPointsKey = "skycam.points";
constexpr double kDefaultExposure = 0.5;
constexpr double kDefaultIso = 3200;
constexpr int kDefaultPoints = 2;

}  // namespace

CameraSettings::CameraSettings(std::shared_ptr<IKVStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store))
{
}

CameraSettings::~CameraSettings() = default;

double CameraSettings::storedExposureTime() const
{
    if (exposureTime_.isNull())
        exposureTime_ = store_ ? store_->loadDouble(kExposureKey, kDefaultExposure) : kDefaultExposure;
    return exposureTime_.value();
}

void CameraSettings::storeExposureTime(double seconds)
{
    if (store_)
        store_->saveDouble(kExposureKey, seconds);
    exposureTime_ = seconds;
}

double CameraSettings::storedIso() const
{
    if (iso_.isNull())
        iso_ = store_ ? store_->loadDouble(kIsoKey, kDefaultIso) : kDefaultIso;
    return iso_.value();
}

void CameraSettings::storeIso(double iso)
{
    if (store_)
        store_->saveDouble(kIsoKey, iso);
    iso_ = iso;
}

int CameraSettings::storedPoints() const
{
    if (points_.isNull())
        points_ = store_ ? store_->loadInt(kPointsKey, kDefaultPoints) : kDefaultPoints;
    return points_.value();
}

void CameraSettings::storePoints(int points)
{
    if (store_)
        store_->saveInt(kPointsKey, points);
    points_ = points;
}

}  // namespace Telk
