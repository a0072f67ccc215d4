#pragma once

#include <string>

#include "core/math/U_ASTRO_COORD.h"
#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"
#include "link/device/IPerMountDataBasic.h"
#include "link/protocol/MountMode.h"
#include "pointing/format/MountIdentity.h"
#include "pointing/format/TransportAlignmentData.h"
#include "pointing/store/PerMountDataSnapshot.h"

namespace Telk {

// What belongs to one particular mount, kept in the settings: its fine speed
// factor, its park position and its pointing model. Values made for another
// mount (another controller version or mount mode) are dropped when a mount
// is adopted.
class IPerMountData : public IPerMountDataBasic {
    Q_OBJECT
public:
    using IPerMountDataBasic::IPerMountDataBasic;
    ~IPerMountData() override = default;

    virtual bool hasMountIdentity() = 0;
    // "Read null Nullable" before a mount was adopted.
    virtual MountIdentity mountIdentity() = 0;
    virtual MountMode_::E mountMode() = 0;
    // Adopts the mount, then calls mountChanged. True when it is the mount
    // the stored values belong to (nothing dropped).
    virtual bool initWithMount(const MountIdentity& identity) = 0;
    // Adopts the record's mount without calling the listeners, stores the
    // record for it, then calls mountChanged once.
    virtual void initWithTad(const TransportAlignmentData& tad) = 0;
    // Empty unless a park position axis 1 is stored.
    virtual Nullable<U_ASTRO_COORD> parkData() = 0;
    // An empty value drops the stored park position.
    virtual void setParkData(const Nullable<U_ASTRO_COORD>& park) = 0;
    // The stored model; empty when none is stored or the text does not read.
    virtual Nullable<TransportAlignmentData> alignmentData() = 0;
    // A model without fit and without samples stores the empty text.
    virtual void setAlignmentData(const TransportAlignmentData& tad) = 0;
    virtual std::string alignmentDataText() = 0;
    // Whether the identity is the mount the stored values belong to; changes
    // nothing.
    virtual bool matchMountIdentity(const MountIdentity& identity) = 0;
    // Adopts the mount of the stored model, when one reads; false otherwise.
    virtual bool loadOnlyMount() = 0;

    // A take-over of the data by a mount that is not yet sure to stay (a
    // connect that may still find its controller lost): `snapshot` first,
    // then `adoptUntold`, which adopts the mount as initWithMount does but
    // tells nobody, then `tellAdopted` (as initWithMount would have told).
    // Should the mount not stay after all, `restore` puts back the mount
    // adopted and every stored value as the snapshot holds them (the
    // store's keys too), and tells mountRestored (and speedChanged, should
    // the factor change back).
    virtual PerMountDataSnapshot snapshot() = 0;
    virtual bool adoptUntold(const MountIdentity& identity) = 0;
    virtual void tellAdopted(const PerMountDataSnapshot& before) = 0;
    virtual void restore(const PerMountDataSnapshot& before) = 0;

    // Called after a mount was adopted (and its stored values settled).
    CallbackList<void()> mountChanged;
    // Called after a take-over was undone (`restore`, after the
    // `tellAdopted` it undoes): the mount adopted before, if any, is back
    // with its stored values, and what was in force before that
    // mountChanged is again.
    CallbackList<void()> mountRestored;
};

}  // namespace Telk
