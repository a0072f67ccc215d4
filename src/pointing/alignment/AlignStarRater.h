#pragma once

#include <memory>

#include "pointing/alignment/IAlignStarRater.h"
#include "pointing/alignment/IMountModeContainer.h"

namespace Telk {

// Fixed geometric rules, by mount mode (no star is usable while no mount
// mode is known). A first star must stand above 15 deg
// (and, equatorial, below 75 deg declination; altazimuth, below 60 deg
// altitude). A second star must not make the pair's index error ambiguous
// (the two declinations or altitudes must not sum to near 0 or 180 deg) and
// must stand well apart in hour angle or azimuth; for a three-star plan its
// 1/cos must be close to the first's. A third star is graded by how much its
// 1/cos differs from one of the others, which is what fixes the collimation
// error.
class AlignStarRater : public IAlignStarRater {
public:
    explicit AlignStarRater(std::shared_ptr<IMountModeContainer> mode);

    std::uint8_t quality1(const AlignStar_Ground& s) override { return _GoodFor1stAlignmentStar(s); }
    std::uint8_t quality2(const AlignStar_Ground& s1, const AlignStar_Ground& s2, int starCount) override
    {
        return _GoodFor2ndAlignmentStar(s1, s2, starCount);
    }
    std::uint8_t quality3(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                          const AlignStar_Ground& s3) override
    {
        return _GoodFor3rdAlignmentStar(s1, s2, s3);
    }

    std::uint8_t _GoodFor1stAlignmentStar(const AlignStar_Ground& s);
    std::uint8_t _GoodFor2ndAlignmentStar(const AlignStar_Ground& s1, const AlignStar_Ground& s2, int starCount);
    std::uint8_t _GoodFor3rdAlignmentStar(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                          const AlignStar_Ground& s3);

    static std::uint8_t StarFilter_Common(const AlignStar_Ground& s);
    static std::uint8_t StarFilter_Common_Eq(const AlignStar_Ground& s);
    static std::uint8_t StarFilter_Common_Az(const AlignStar_Ground& s);
    static std::uint8_t _GoodFor2ndAlignmentStar_Eq(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                    int starCount);
    static std::uint8_t _GoodFor2ndAlignmentStar_Az(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                    int starCount);
    static std::uint8_t _GoodFor3rdAlignmentStar_Eq(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                    const AlignStar_Ground& s3);
    static std::uint8_t _GoodFor3rdAlignmentStar_Az(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                    const AlignStar_Ground& s3);

private:
    std::shared_ptr<IMountModeContainer> mode_;
};

}  // namespace Telk
