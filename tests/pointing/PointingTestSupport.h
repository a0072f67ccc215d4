#pragma once

// Small builders shared by the pointing tests: models, holders and angles.
#include <cmath>
#include <memory>

#include "astro/location/CLocation.h"
#include "core/values/Nullable.h"
#include "pointing/model/ALIGNMENT_DATA.h"
#include "pointing/model/DefaultAlignmentData.h"

namespace pointingtest {

constexpr double kPi = M_PI;
inline double deg(double d) { return d * kPi / 180.0; }
inline double arcmin(double m) { return m * kPi / 180.0 / 60.0; }
inline double toDeg(double r) { return r * 180.0 / kPi; }

inline Telk::CLocation at(double latDeg, double lonDeg = 0.0)
{
    Telk::CLocation l;
    l.latitudeRad = deg(latDeg);
    l.longitudeRad = deg(lonDeg);
    return l;
}

inline std::shared_ptr<Telk::Nullable<Telk::ALIGNMENT_DATA>> holderOf(const Telk::ALIGNMENT_DATA& ad)
{
    return std::make_shared<Telk::Nullable<Telk::ALIGNMENT_DATA>>(ad);
}

// Rotation about axis 0 (x), 1 (y) or 2 (z) by angle a.
inline Telk::CMatrix rotation(int axis, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    Telk::CMatrix m = Telk::CMatrix::DiagMatrix(1.0);
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    m.at(i, i) = c;
    m.at(i, j) = -s;
    m.at(j, i) = s;
    m.at(j, j) = c;
    return m;
}

// A model with T = the given rotation (and its inverse), error terms set.
inline Telk::ALIGNMENT_DATA modelWith(Telk::MountMode_::E mode, const Telk::CLocation& loc, const Telk::CMatrix& t,
                                      double id = 0, double ch = 0, double np = 0)
{
    Telk::ALIGNMENT_DATA ad = Telk::DefaultAlignmentData::makeDefault(mode, loc);
    Telk::CMatrix base = ad.T;
    Telk::CMatrix rot = t;
    rot* base;  // rot becomes t x default
    ad.T = rot;
    ad.Tinv = rot;
    ad.Tinv.Inverse();
    ad.ID = id;
    ad.CH = ch;
    ad.NP = np;
    return ad;
}

}  // namespace pointingtest
