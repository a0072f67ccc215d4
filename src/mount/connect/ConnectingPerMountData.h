#pragma once

#include <atomic>
#include <memory>

#include "pointing/store/IPerMountData.h"

namespace Telk {

// What a newly linked mount sees of the per-mount data while it connects.
// The stored values belong to the mount adopted last; when the new mount is
// another one, it must neither be offered that mount's park position nor
// drive with its speed factor, and nothing may be dropped before the connect
// has succeeded. So until `adopt`, another mount reads no park data and the
// neutral speed factor, and writes of them are kept from the store; after
// `adopt` (or for the same mount) everything goes to the real data.
class ConnectingPerMountData : public IPerMountData {
    Q_OBJECT
public:
    // sameMount: the stored values belong to the mount being connected.
    ConnectingPerMountData(std::shared_ptr<IPerMountData> real, bool sameMount);

    // Adopts the mount in the real data (dropping another mount's values);
    // true when it was the mount the stored values belong to.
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
    std::atomic<bool> own_;
};

}  // namespace Telk
