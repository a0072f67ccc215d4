/*
 * Maps each solar-system body to its ephemeris-library functions and provides the single lock that
 * serialises every call into that library. Callers fetch an LnFcn, then call its entries while
 * holding LibnovaMutex.
 */
#include "astro/solar/LnFcn.h"

#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/saturn.h>
#include <libnova/solar.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

namespace Telk {

LnFcn GetLnFcn(SolarSysObj body)
{
    // The switch has no default, so a compiler can warn when a body is added to the enum but not
    // here.
    switch (body) {
    case SolarSysObj::Sun:
        // The Sun has neither a heliocentric position nor a phase, so planetMagnitude gives NaN
        // for it.
        return {nullptr, ln_get_solar_equ_coords, nullptr};
    case SolarSysObj::Mercury:
        return {ln_get_mercury_rect_helio, ln_get_mercury_equ_coords, ln_get_mercury_phase};
    case SolarSysObj::Venus:
        return {ln_get_venus_rect_helio, ln_get_venus_equ_coords, ln_get_venus_phase};
    case SolarSysObj::Moon:
        // The Moon has no heliocentric function either.
        return {nullptr, ln_get_lunar_equ_coords, ln_get_lunar_phase};
    case SolarSysObj::Mars:
        return {ln_get_mars_rect_helio, ln_get_mars_equ_coords, ln_get_mars_phase};
    case SolarSysObj::Jupiter:
        return {ln_get_jupiter_rect_helio, ln_get_jupiter_equ_coords, ln_get_jupiter_phase};
    case SolarSysObj::Saturn:
        return {ln_get_saturn_rect_helio, ln_get_saturn_equ_coords, ln_get_saturn_phase};
    case SolarSysObj::Uranus:
        return {ln_get_uranus_rect_helio, ln_get_uranus_equ_coords, ln_get_uranus_phase};
    case SolarSysObj::Neptune:
        return {ln_get_neptune_rect_helio, ln_get_neptune_equ_coords, ln_get_neptune_phase};
    }
    // Reached only by a cast value outside the enum; all three entries stay null.
    return {};
}

std::mutex& LibnovaMutex()
{
    // A function-local static is built on first call, and that initialisation is thread-safe, so
    // no order between translation units matters.
    static std::mutex m;
    return m;
}

}  // namespace Telk
