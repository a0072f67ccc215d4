#pragma once

// The pointing model's objects as start-up joins them, over an in-memory
// settings store: location, per-mount data, the shared model holder, the
// transforms and the current-alignment store, with a calculator that
// converts for the rig's latitude and a formatter the sample rows can use.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PointingTestSupport.h"
#include "astro/FakeAstroCalc.h"
#include "astro/FakeAstroFormat.h"
#include "astro/coords/CoordConversions.h"
#include "astro/format/IAstroFormat.h"
#include "astro/location/Location2.h"
#include "common/MemoryKVStore.h"
#include "core/ui/IShortMessageSink.h"
#include "pointing/model/Alignment.h"
#include "pointing/store/AlignmentDataContainer.h"
#include "pointing/store/PerMountData.h"

namespace pointingtest {

class RecordingMessages : public Telk::IShortMessageSink {
public:
    std::vector<std::string> texts;
    void showShortMessage(const char* text) override { texts.emplace_back(text); }
};

// Formats an azimuth/altitude as "az/alt" in whole degrees; nothing else.
using FakeFormat = astrotest::FakeAstroFormat;

// Hour angle/declination to azimuth/altitude and back for the location's
// latitude; every other conversion passes its input through.
class LatitudeAstroCalc : public astrotest::FakeAstroCalc {
public:
    explicit LatitudeAstroCalc(std::shared_ptr<Telk::ILocation> location) : location_(std::move(location)) {}
    Telk::U_ASTRO_COORD haDecToAzAlt(Telk::U_ASTRO_COORD hd) const override
    {
        return Telk::haDecToAzAlt(hd, location_->latitudeRad());
    }
    Telk::U_ASTRO_COORD azAltToHADec(Telk::U_ASTRO_COORD azAlt) const override
    {
        return Telk::azAltToHADec(azAlt, location_->latitudeRad());
    }

private:
    std::shared_ptr<Telk::ILocation> location_;
};

inline const Telk::MountIdentity kEqMount{{0x03, 0x10, 0x21}, Telk::MountMode_::EQ, 3};
inline const Telk::MountIdentity kAzMount{{0x03, 0x10, 0x21}, Telk::MountMode_::AZ, 2};

struct PointingRig {
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<Telk::Location2> location = std::make_shared<Telk::Location2>(store);
    std::shared_ptr<Telk::PerMountData> perMount = std::make_shared<Telk::PerMountData>(store);
    std::shared_ptr<Telk::AlignmentModelHolder> model = std::make_shared<Telk::AlignmentModelHolder>();
    std::shared_ptr<Telk::Alignment> alignment = std::make_shared<Telk::Alignment>(model, nullptr);
    std::shared_ptr<RecordingMessages> messages = std::make_shared<RecordingMessages>();
    std::shared_ptr<LatitudeAstroCalc> astroCalc = std::make_shared<LatitudeAstroCalc>(location);
    std::shared_ptr<Telk::AlignmentDataContainer> container;

    explicit PointingRig(const Telk::CLocation& here = at(48.0, -11.0))
    {
        location->setLocation(here);
        container = std::make_shared<Telk::AlignmentDataContainer>(location, perMount, model, alignment, messages,
                                                                   astroCalc, std::make_shared<FakeFormat>());
    }
};

}  // namespace pointingtest
