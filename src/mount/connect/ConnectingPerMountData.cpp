#include "mount/connect/ConnectingPerMountData.h"

#include <stdexcept>

namespace Telk {

ConnectingPerMountData::ConnectingPerMountData(std::shared_ptr<IPerMountData> real, bool sameMount)
    : real_(std::move(real)), own_(sameMount)
{
    if (!real_)
        throw std::invalid_argument("ConnectingPerMountData: the per-mount data is required");
    // Direct: this object may live on a thread without an event loop.
    QObject::connect(real_.get(), &IPerMountDataBasic::speedChanged, this, &IPerMountDataBasic::speedChanged,
                     Qt::DirectConnection);
}

bool ConnectingPerMountData::adopt(const MountIdentity& identity)
{
    // The store tells its listeners of the mount: not under the lock.
    const bool same = real_->initWithMount(identity);
    std::lock_guard<std::mutex> lock(mutex_);
    if (parkHeld_)
        real_->setParkData(heldPark_);
    parkHeld_ = false;
    heldPark_.reset();
    adopted_ = true;
    own_.store(true);
    return same;
}

double ConnectingPerMountData::speedFineAdjustmentFactor()
{
    return own() ? real_->speedFineAdjustmentFactor() : kNeutralSpeedFactor;
}

void ConnectingPerMountData::setSpeedFineAdjustmentFactor(double f)
{
    if (own())
        real_->setSpeedFineAdjustmentFactor(f);
}

bool ConnectingPerMountData::hasMountIdentity() { return real_->hasMountIdentity(); }
MountIdentity ConnectingPerMountData::mountIdentity() { return real_->mountIdentity(); }
MountMode_::E ConnectingPerMountData::mountMode() { return real_->mountMode(); }
bool ConnectingPerMountData::initWithMount(const MountIdentity& identity) { return adopt(identity); }
void ConnectingPerMountData::initWithTad(const TransportAlignmentData& tad) { real_->initWithTad(tad); }

Nullable<U_ASTRO_COORD> ConnectingPerMountData::parkData()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (parkHeld_)
        return heldPark_;
    return own() ? real_->parkData() : Nullable<U_ASTRO_COORD>();
}

void ConnectingPerMountData::setParkData(const Nullable<U_ASTRO_COORD>& park)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (adopted_) {
        real_->setParkData(park);
        return;
    }
    parkHeld_ = true;
    heldPark_ = park;
}

Nullable<TransportAlignmentData> ConnectingPerMountData::alignmentData() { return real_->alignmentData(); }
void ConnectingPerMountData::setAlignmentData(const TransportAlignmentData& tad) { real_->setAlignmentData(tad); }
std::string ConnectingPerMountData::alignmentDataText() { return real_->alignmentDataText(); }
bool ConnectingPerMountData::matchMountIdentity(const MountIdentity& identity)
{
    return real_->matchMountIdentity(identity);
}
bool ConnectingPerMountData::loadOnlyMount() { return real_->loadOnlyMount(); }

}  // namespace Telk
