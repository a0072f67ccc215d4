/*
 * Builds the starting model for a mode and place. The mode picks one of two T matrices, Tinv is
 * obtained by inverting a copy of T, and makeDefault then records the mode and location.
 */
#include "pointing/model/DefaultAlignmentData.h"

#include <cmath>

namespace Telk {

ALIGNMENT_DATA DefaultAlignmentData::makeDefault(MountMode_::E mode, const CLocation& location)
{
    ALIGNMENT_DATA ad;
    InitTransformMatrix(ad, mode, location);
    ad.mountMode = mode;
    ad.location = location;
    return ad;
}

void DefaultAlignmentData::InitTransformMatrix(ALIGNMENT_DATA& ad, MountMode_::E mode, const CLocation& location)
{
    if (mode == MountMode_::AZ)
        InitTransformMatrix_Az(ad, location);
    else
        InitTransformMatrix_Eq(ad, location);
}

void DefaultAlignmentData::InitTransformMatrix_Eq(ALIGNMENT_DATA& ad, const CLocation& location)
{
    // The southern matrix diag(1, -1, -1) is its own inverse, as the identity is.
    ad.T = location.latitudeRad >= 0 ? CMatrix::DiagMatrix(1.0) : CMatrix::DiagMatrix(1.0, -1.0, -1.0);
    ad.Tinv = ad.T;
    ad.Tinv.Inverse();
}

void DefaultAlignmentData::InitTransformMatrix_Az(ALIGNMENT_DATA& ad, const CLocation& location)
{
    const double s = std::sin(location.latitudeRad);
    const double c = std::cos(location.latitudeRad);
    CMatrix t;
    t.m[0] = -s, t.m[1] = 0, t.m[2] = c;
    t.m[3] = 0, t.m[4] = -1, t.m[5] = 0;
    // This T is symmetric with rows of unit length and is its own inverse (determinant s^2 + c^2 =
    // 1). At latitude 0 it swaps x and z and negates y.
    t.m[6] = c, t.m[7] = 0, t.m[8] = s;
    ad.T = t;
    ad.Tinv = t;
    ad.Tinv.Inverse();
}

}  // namespace Telk
