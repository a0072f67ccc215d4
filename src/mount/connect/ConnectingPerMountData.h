#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "pointing/store/IPerMountData.h"

namespace Telk {

// What a newly linked mount sees of the per-mount data while it connects.
// The stored values belong to the mount adopted last, and a connect changes
// nothing of them before it succeeded (`adopt`, as the mount is handed
// over). When the new mount is another one, it must neither be offered that
// mount's park position nor drive with its speed factor: until `adopt` it
// reads no park data and the neutral speed factor, and its writes of the
// speed factor are kept from the store. A park position written before
// `adopt`, by any mount (the connect clears the one it took up), is held
// and read back, and reaches the store with `adopt`. After `adopt`
// everything goes to the real data; before it, for the same mount,
// everything but the park position.
class ConnectingPerMountData : public IPerMountData {
    Q_OBJECT
public:
    // sameMount: the stored values belong to the mount being connected.
    ConnectingPerMountData(std::shared_ptr<IPerMountData> real, bool sameMount);

    // Adopts the mount in the real data (dropping another mount's values),
    // then stores the park position written meanwhile, if any; true when it
    // was the mount the stored values belong to.
    bool adopt(const MountIdentity& identity);

    double speedFineAdjustmentFactor() override;
    void setSpeedFineAdjustmentFactor(double f) override;
    bool hasMountIdentity() override;
    MountIdentity mountIdentity() override;
    MountMode_::E mountMode() override;
    bool initWithMount(const MountIdentity& identity) override;
    void initWithTad(const TransportAlignmentData& tad) override;
    Nullable<U_ASTRO_COORD> parkData() override;
    void setParkData(const Nullable<U_ASTRO_COORD>& park) override;
    Nullable<TransportAlignmentData> alignmentData() override;
    void setAlignmentData(const TransportAlignmentData& tad) override;
    std::string alignmentDataText() override;
    bool matchMountIdentity(const MountIdentity& identity) override;
    bool loadOnlyMount() override;

    static constexpr double kNeutralSpeedFactor = 1.0;

private:
    bool own() const { return own_.load(); }

    std::shared_ptr<IPerMountData> real_;
    // The stored values are the mount's own: the same mount, or adopted.
    std::atomic<bool> own_;
    // Guards everything below. The innermost lock of the mount that reads
    // through this view: held only while the real data's park position is
    // read or written, which calls nobody.
    std::mutex mutex_;
    bool adopted_ = false;
    // A park position written before `adopt`.
    bool parkHeld_ = false;
    Nullable<U_ASTRO_COORD> heldPark_;
};

}  // namespace Telk
