#pragma once

#include <memory>

#include "astro/objects/ICatalogListRaw.h"
#include "astro/solar/ISolarSystem.h"

namespace Telk {

// The Sun, the planets and the Moon, computed anew on every all(). The
// best-tonight variant leaves out bodies fainter than magnitude 7.0.
// Magnitudes are compared with the star limit.
class SolarSystemCatalogList : public ICatalogListRaw {
public:
    static constexpr float kBestTonightMaxVmag = 7.0f;

    SolarSystemCatalogList(std::shared_ptr<ISolarSystem> solarSystem, bool bestTonight);

    void loadAsync() override { loaded(); }
    std::vector<AstroObj> all() override;
    bool useDsoVmagLimit() override { return false; }

private:
    std::shared_ptr<ISolarSystem> solarSystem_;
    bool bestTonight_;
};

}  // namespace Telk
