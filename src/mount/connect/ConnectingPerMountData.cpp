#include "mount/connect/ConnectingPerMountData.h"

#include <stdexcept>

namespace Telk {

ConnectingPerMountData::ConnectingPerMountData(std::shared_ptr<IPerMountData> real, const MountIdentity& identity)
    : real_(std::move(real)),
      identity_(identity),
      sameMount_(real_ ? real_->matchMountIdentity(identity) : false),
      own_(sameMount_)
{
    if (!real_)
        throw std::invalid_argument("ConnectingPerMountData: the per-mount data is required");
    // Direct: this object may live on a thread without an event loop.
    QObject::connect(real_.get(), &IPerMountDataBasic::speedChanged, this, &IPerMountDataBasic::speedChanged,
                     Qt::DirectConnection);
}

bool ConnectingPerMountData::adopted()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return adopted_;
}

bool ConnectingPerMountData::takeOver()
{
    // The real data has a lock of its own: the settings it writes, which
    // take their time, are not written under this view's lock, which the
    // mount takes under its own. Until the view's state changes below, the
    // mount reads through it as before the take-over.
    PerMountDataSnapshot before = real_->snapshot();
    const bool same = real_->adoptUntold(identity_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (parkHeld_)
            real_->setParkData(heldPark_);
        if (heldModel_)
            real_->setAlignmentData(heldModel_.value());
        parkHeld_ = false;
        heldPark_.reset();
        heldModel_.reset();
        before_ = before;
        adopted_ = true;
        own_.store(true);
    }
    // The store tells its listeners of the mount: not under the lock.
    real_->tellAdopted(before);
    return same;
}

void ConnectingPerMountData::undo()
{
    PerMountDataSnapshot before;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!adopted_)
            return;
        adopted_ = false;
        own_.store(sameMount_);
        before = std::move(before_);
    }
    real_->restore(before);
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

bool ConnectingPerMountData::hasMountIdentity() { return adopted() ? real_->hasMountIdentity() : true; }

MountIdentity ConnectingPerMountData::mountIdentity() { return adopted() ? real_->mountIdentity() : identity_; }

MountMode_::E ConnectingPerMountData::mountMode() { return mountIdentity().mountMode; }

bool ConnectingPerMountData::initWithMount(const MountIdentity& identity)
{
    if (adopted())
        return real_->initWithMount(identity);
    return own() && identity.sameMountAs(identity_);
}

void ConnectingPerMountData::initWithTad(const TransportAlignmentData& tad)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!adopted_) {
            heldModel_ = tad;
            return;
        }
    }
    // The store tells its listeners of the mount: not under the lock.
    real_->initWithTad(tad);
}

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

Nullable<TransportAlignmentData> ConnectingPerMountData::alignmentData()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (heldModel_)
        return heldModel_;
    return own() ? real_->alignmentData() : Nullable<TransportAlignmentData>();
}

void ConnectingPerMountData::setAlignmentData(const TransportAlignmentData& tad)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (adopted_) {
        real_->setAlignmentData(tad);
        return;
    }
    heldModel_ = tad;
}

std::string ConnectingPerMountData::alignmentDataText()
{
    // The text form is the store's own (its keys): a model held for the
    // take-over has none yet.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (heldModel_)
            return std::string();
    }
    return own() ? real_->alignmentDataText() : std::string();
}

bool ConnectingPerMountData::matchMountIdentity(const MountIdentity& identity)
{
    if (adopted())
        return real_->matchMountIdentity(identity);
    return identity.sameMountAs(identity_);
}

bool ConnectingPerMountData::loadOnlyMount()
{
    if (adopted())
        return real_->loadOnlyMount();
    // The mount being connected is the only one the view knows.
    return true;
}

PerMountDataSnapshot ConnectingPerMountData::snapshot()
{
    throw std::logic_error("ConnectingPerMountData: the view takes the data over itself");
}

bool ConnectingPerMountData::adoptUntold(const MountIdentity&)
{
    throw std::logic_error("ConnectingPerMountData: the view takes the data over itself");
}

void ConnectingPerMountData::tellAdopted(const PerMountDataSnapshot&)
{
    throw std::logic_error("ConnectingPerMountData: the view takes the data over itself");
}

void ConnectingPerMountData::restore(const PerMountDataSnapshot&)
{
    throw std::logic_error("ConnectingPerMountData: the view takes the data over itself");
}

}  // namespace Telk
