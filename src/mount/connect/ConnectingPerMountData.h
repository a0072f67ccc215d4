#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "pointing/store/IPerMountData.h"

namespace Telk {

// What a newly linked mount sees of the per-mount data while it connects.
// The stored values belong to the mount adopted last, and a connect changes
// nothing of them before it succeeded: the mount takes them over as it is
// handed over (`takeOver`), and the take-over is undone (`undo`) when the
// controller turns out lost meanwhile. Until the take-over a mount that is another one than the one
// the values belong to reads nothing of them: no park position, no
// pointing model, the neutral speed factor, and the identity of the mount
// being connected. Its writes of the speed factor are kept from the store;
// a park position or a pointing model written before the take-over, by any
// mount (the connect clears the park position it took up), is held and
// read back, and reaches the store with the take-over. Before it the same
// mount reads its own values and sets its speed factor; the rest is held
// as for another mount. After the take-over everything goes to the real
// data.
class ConnectingPerMountData : public IPerMountData {
    Q_OBJECT
public:
    // identity: the mount being connected.
    ConnectingPerMountData(std::shared_ptr<IPerMountData> real, const MountIdentity& identity);

    // Whether the stored values belonged to the mount being connected as
    // the view was made.
    bool sameMount() const { return sameMount_; }

    // Takes the stored data over for the mount: adopts it in the real data
    // (dropping another mount's values), stores what was written through
    // this view meanwhile (a park position, a pointing model), then tells
    // the real data's listeners (the pointing model in force becomes the
    // mount's). True when the stored values were the mount's own.
    bool takeOver();
    // Puts back every stored value and the mount adopted before the
    // take-over, as if it never happened (the listeners are told that the
    // mount before is back); the view reads and writes as before it again.
    void undo();

    double speedFineAdjustmentFactor() override;
    void setSpeedFineAdjustmentFactor(double f) override;
    bool hasMountIdentity() override;
    MountIdentity mountIdentity() override;
    MountMode_::E mountMode() override;
    // Before the take-over nothing is adopted: true when the identity is
    // the mount being connected and the stored values are its own.
    bool initWithMount(const MountIdentity& identity) override;
    // Before the take-over: the record's model is held as
    // setAlignmentData holds it.
    void initWithTad(const TransportAlignmentData& tad) override;
    Nullable<U_ASTRO_COORD> parkData() override;
    void setParkData(const Nullable<U_ASTRO_COORD>& park) override;
    Nullable<TransportAlignmentData> alignmentData() override;
    void setAlignmentData(const TransportAlignmentData& tad) override;
    std::string alignmentDataText() override;
    bool matchMountIdentity(const MountIdentity& identity) override;
    bool loadOnlyMount() override;
    // The view's own take-over is what changes the stored mount: these go
    // to the real data only once it is done.
    PerMountDataSnapshot snapshot() override;
    bool adoptUntold(const MountIdentity& identity) override;
    void tellAdopted(const PerMountDataSnapshot& before) override;
    void restore(const PerMountDataSnapshot& before) override;

    static constexpr double kNeutralSpeedFactor = 1.0;

private:
    bool own() const { return own_.load(); }
    bool adopted();

    std::shared_ptr<IPerMountData> real_;
    const MountIdentity identity_;
    const bool sameMount_;
    // The stored values are the mount's own: the same mount, or taken over.
    std::atomic<bool> own_;
    // Guards everything below. The innermost lock of the mount that reads
    // through this view: held only while the real data is read or written,
    // which calls nobody.
    std::mutex mutex_;
    bool adopted_ = false;
    // What the real data held before the take-over.
    PerMountDataSnapshot before_;
    // A park position written before the take-over.
    bool parkHeld_ = false;
    Nullable<U_ASTRO_COORD> heldPark_;
    // A pointing model written before the take-over.
    Nullable<TransportAlignmentData> heldModel_;
};

}  // namespace Telk
