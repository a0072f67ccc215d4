#pragma once

#include <memory>
#include <mutex>

#include "astro/coords/IAstroCalc.h"
#include "core/settings/IKVStore.h"
#include "core/values/Nullable.h"
#include "mount/trail/ITrailPointsListMaker.h"
#include "pointing/corrections/IPAE.h"
#include "pointing/model/IAlignment.h"

namespace Telk {

// Converts each trail point to observed HA/Dec at its own time, then through
// the pointing model and its correction to mount axes. On an equatorial mount
// with the flip switch on, a trail that runs more than the threshold past
// the meridian is cut there: the mount must change pier side, and the rest
// becomes the next list.
class TrailPointsListMaker : public ITrailPointsListMaker {
    Q_OBJECT
public:
    static constexpr const char* kFlipKey = "tp.eqmflip";
    static constexpr const char* kFlipThreshKey = "tp.eqmflip_deg";

    TrailPointsListMaker(std::shared_ptr<IAlignment> alignment, std::shared_ptr<IAstroCalc> astroCalc,
                         std::shared_ptr<IKVStore> store, std::shared_ptr<IPAE> pae, QObject* parent = nullptr);

    bool eqMeridianFlip() override;
    void setEqMeridianFlip(bool on) override;
    uint eqMeridianFlip_ThreshDeg() override;
    void setEqMeridianFlip_ThreshDeg(uint deg) override;
    // A trail the time model cannot hold (TrailPointsParam::refusal) raises
    // std::invalid_argument with the reason.
    std::vector<TrailPoints> make(const TrailPointsParam& param, std::int64_t startUnixMs) override;
    std::pair<std::vector<TrailPoints>, std::vector<U_ASTRO_COORD>> make_plusHDObsvDeg(
        const TrailPointsParam& param, std::int64_t startUnixMs) override;

    // Param point `index` as observed (HA, Dec) in radians; "Read null
    // Nullable" when an RA/Dec point does not convert.
    static U_ASTRO_COORD trailPointsRDToHDObsv(const IAstroCalc& astroCalc, const TrailPointsParam& param,
                                               std::size_t index);

private:
    std::vector<TrailPoints> makeLists(const TrailPointsParam& param, std::int64_t startUnixMs,
                                       std::vector<U_ASTRO_COORD>* hdObsvDeg);
    void notify();

    std::shared_ptr<IAlignment> alignment_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IKVStore> store_;
    std::shared_ptr<IPAE> pae_;
    // Read on the task's thread and the UI thread.
    std::mutex cacheMutex_;
    Nullable<bool> flip_;
    Nullable<int> flipThreshDeg_;
};

}  // namespace Telk
