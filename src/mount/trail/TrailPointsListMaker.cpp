#include "mount/trail/TrailPointsListMaker.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "astro/coords/AstroCoord.h"
#include "core/time/JulianDate.h"
#include "mount/ui/TrailPointsTestOption.h"

namespace Telk {

namespace {
constexpr bool kDefaultFlip = true;
constexpr int kDefaultFlipThreshDeg = 5;
constexpr double kRadPerDeg = M_PI / 180.0;

// The angle in [-pi, pi); one already there is left exactly as it is, so a
// point right at a window's edge falls on the side its value says.
double wrapPi(double x)
{
    while (x >= M_PI)
        x -= 2 * M_PI;
    while (x < -M_PI)
        x += 2 * M_PI;
    return x;
}
}  // namespace

TrailPointsListMaker::TrailPointsListMaker(std::shared_ptr<IAlignment> alignment,
                                           std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IKVStore> store,
                                           std::shared_ptr<IPAE> pae, QObject* parent)
    : ITrailPointsListMaker(parent),
      alignment_(std::move(alignment)),
      astroCalc_(std::move(astroCalc)),
      store_(std::move(store)),
      pae_(std::move(pae))
{
}

bool TrailPointsListMaker::eqMeridianFlip()
{
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (!flip_)
        flip_ = store_ ? store_->loadBool(kFlipKey, kDefaultFlip) : kDefaultFlip;
    return flip_.value();
}

void TrailPointsListMaker::setEqMeridianFlip(bool on)
{
    if (eqMeridianFlip() == on)
        return;
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        if (store_)
            store_->saveBool(kFlipKey, on);
        flip_ = on;
    }
    notify();
}

uint TrailPointsListMaker::eqMeridianFlip_ThreshDeg()
{
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (!flipThreshDeg_)
        flipThreshDeg_ = store_ ? store_->loadInt(kFlipThreshKey, kDefaultFlipThreshDeg) : kDefaultFlipThreshDeg;
    return static_cast<uint>(std::abs(flipThreshDeg_.value()));
}

void TrailPointsListMaker::setEqMeridianFlip_ThreshDeg(uint deg)
{
    if (eqMeridianFlip_ThreshDeg() == deg)
        return;
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        if (store_)
            store_->saveInt(kFlipThreshKey, static_cast<int>(deg));
        flipThreshDeg_ = static_cast<int>(deg);
    }
    notify();
}

void TrailPointsListMaker::notify()
{
    valueChanged();
    emit valueChanged_q();
}

U_ASTRO_COORD TrailPointsListMaker::trailPointsRDToHDObsv(const IAstroCalc& astroCalc, const TrailPointsParam& param,
                                                          std::size_t index)
{
    U_ASTRO_COORD p = param.points.at(index);
    if (!param.inRadians) {
        p.coord1 *= kRadPerDeg;
        p.coord2 *= kRadPerDeg;
    }
    switch (param.coordKind) {
    case TrailPointsParam::kRaDecJ2000:
    case TrailPointsParam::kRaDecOfDate: {
        const CoordType kind = param.coordKind == TrailPointsParam::kRaDecJ2000 ? CoordType::RDJ2000 : CoordType::RDJNow;
        // Offsets stay below 2^32 us: longer trails are refused before this.
        const auto offsetMs = static_cast<std::int64_t>(static_cast<std::uint64_t>(param.intervalUs) * index / 1000);
        const AstroCoords c =
            astroCalc.calcCoords_AtTime(AstroCoord{p, kind}, CoordType::HDObsv, UnixMsToJD(param.startUnixMs + offsetMs));
        return c.get(CoordType::HDObsv).value().coord;
    }
    case TrailPointsParam::kHaDecObserved:
        return p;
    default:
        return U_ASTRO_COORD{0.0, 0.0};
    }
}

std::vector<TrailPoints> TrailPointsListMaker::make(const TrailPointsParam& param, std::int64_t startUnixMs)
{
    return makeLists(param, startUnixMs, nullptr);
}

std::pair<std::vector<TrailPoints>, std::vector<U_ASTRO_COORD>> TrailPointsListMaker::make_plusHDObsvDeg(
    const TrailPointsParam& param, std::int64_t startUnixMs)
{
    std::vector<U_ASTRO_COORD> deg;
    std::vector<TrailPoints> lists = makeLists(param, startUnixMs, &deg);
    return {std::move(lists), std::move(deg)};
}

std::vector<TrailPoints> TrailPointsListMaker::makeLists(const TrailPointsParam& param, std::int64_t startUnixMs,
                                                         std::vector<U_ASTRO_COORD>* hdObsvDeg)
{
    const std::string refusal = param.refusal();
    if (!refusal.empty())
        throw std::invalid_argument(refusal);

    const bool useAbsSpeed = Global_TelkTrailPointsTrackerUseAbsSpeed.load();
    const bool splitAtMeridian = alignment_->mountMode() == MountMode_::EQ && eqMeridianFlip();
    const double threshRad = eqMeridianFlip_ThreshDeg() * kRadPerDeg;
    std::vector<TrailPoints> result;
    std::size_t start = 0;
    while (start < param.points.size()) {
        const U_ASTRO_COORD hd0 = trailPointsRDToHDObsv(*astroCalc_, param, start);
        auto first = alignment_->toMAAligned_TrailPoints_First(hd0);
        const std::unique_ptr<IAlignment::TrailPointsStart> startState = std::move(first.second);
        U_ASTRO_COORD previous = pae_->getMountAxis(first.first);

        // The side of the meridian the segment starts on (hour angle 0 or
        // more: west). The segment ends at the first later point more than
        // the threshold past the meridian on the other side: from the west,
        // hour angles in [-180 + t, -t); from the east, in [t, 180 - t). An
        // observed trail may give hour angles beyond +-180 degrees; they
        // count as the same angle within.
        const bool west = wrapPi(hd0.coord1) >= 0;
        const double windowLow = west ? -M_PI + threshRad : threshRad;
        const double windowHigh = west ? -threshRad : M_PI - threshRad;

        TrailPoints list;
        list.useAbsSpeed = useAbsSpeed;
        list.intervalUs = param.intervalUs;
        list.firstIndex = start;
        list.startUnixMs = startUnixMs + static_cast<std::int64_t>(static_cast<std::uint64_t>(param.intervalUs) * start / 1000);
        std::size_t i = start;
        for (; i < param.points.size(); ++i) {
            const U_ASTRO_COORD hd = i == start ? hd0 : trailPointsRDToHDObsv(*astroCalc_, param, i);
            if (hdObsvDeg)
                hdObsvDeg->push_back({hd.coord1 / kRadPerDeg, hd.coord2 / kRadPerDeg});
            // A segment always takes its first point: were it cut there, the
            // next segment would start at the same point again, and again.
            if (splitAtMeridian && i > start) {
                const double ha = wrapPi(hd.coord1);
                if (ha >= windowLow && ha < windowHigh)
                    break;  // point i starts the next segment
            }
            const U_ASTRO_COORD aligned = alignment_->toMAAligned_TrailPoints(hd, previous, *startState);
            previous = pae_->getMountAxis(aligned);
            list.points.push_back(previous);
        }
        result.push_back(std::move(list));
        start = i;
    }
    return result;
}

}  // namespace Telk
