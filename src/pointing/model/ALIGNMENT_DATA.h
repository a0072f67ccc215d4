#pragma once

#include <cstdint>

#include "astro/location/CLocation.h"
#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"
#include "link/protocol/MountMode.h"
#include "pointing/model/CMatrix.h"

namespace Telk {

// The pointing model: a rotation from the sky direction (hour angle,
// declination) to the mount direction (axis 1, axis 2), its inverse, three
// mechanical error terms and the bookkeeping of the fit that made it. A value
// type, copied everywhere; the one model in force sits in a shared
// Nullable<ALIGNMENT_DATA> written by the current-alignment store.
//
// Directions: sky p = (cos Dec cos HA, cos Dec sin HA, sin Dec), mount
// m = (cos a2 cos a1, cos a2 sin a1, sin a2).
struct ALIGNMENT_DATA {
    CMatrix T;     // sky -> mount
    CMatrix Tinv;  // mount -> sky, kept in step with T by every writer
    double ID = 0.0;  // index error of axis 2, radians
    double CH = 0.0;  // collimation error, enters axis 1 as CH / cos(a2)
    double NP = 0.0;  // axes non-perpendicularity, enters axis 1 as NP * tan(a2)
    std::int32_t quality = 0;
    Nullable<std::int32_t> alignMethod;  // number of stars of the fit (1, 2, 3)
    Nullable<std::int64_t> alignTime;    // clock time of the fit, Unix ms
    Nullable<MountMode_::E> mountMode;
    Nullable<CLocation> location;

    // From the ideal frame of T to what the encoders read (AddCompensate_)
    // and back (RemoveFactor_). Each takes and returns (a1, a2).
    U_ASTRO_COORD AddCompensate_ID(U_ASTRO_COORD c) const;
    U_ASTRO_COORD RemoveFactor_ID(U_ASTRO_COORD c) const;
    U_ASTRO_COORD AddCompensate_CH(U_ASTRO_COORD c) const;
    U_ASTRO_COORD RemoveFactor_CH(U_ASTRO_COORD c) const;
    U_ASTRO_COORD AddCompensate_NP(U_ASTRO_COORD c) const;
    U_ASTRO_COORD RemoveFactor_NP(U_ASTRO_COORD c) const;

    // Every number of the model (matrices, error terms, location) is finite.
    bool isFinite() const;
    // Hook for tracing a model; writes nothing.
    void logContent() const {}

    bool operator==(const ALIGNMENT_DATA& o) const;
    bool operator!=(const ALIGNMENT_DATA& o) const { return !(*this == o); }
};

}  // namespace Telk
