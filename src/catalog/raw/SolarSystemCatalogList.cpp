#include "catalog/raw/SolarSystemCatalogList.h"

#include "astro/solar/SolarSysObj.h"

namespace Telk {

SolarSystemCatalogList::SolarSystemCatalogList(std::shared_ptr<ISolarSystem> solarSystem, bool bestTonight)
    : solarSystem_(std::move(solarSystem)), bestTonight_(bestTonight)
{
}

std::vector<AstroObj> SolarSystemCatalogList::all()
{
    std::vector<AstroObj> out;
    out.reserve(kSolarSysObjCount);
    for (int body = 0; body < kSolarSysObjCount; ++body) {
        AstroObj object = solarSystem_->get(static_cast<SolarSysObj>(body));
        // A body exactly at the limit stays, and so does one whose
        // magnitude is not a number.
        if (bestTonight_ && object.vmag > kBestTonightMaxVmag)
            continue;
        out.push_back(std::move(object));
    }
    return out;
}

}  // namespace Telk
