/*
 * Builds a sky object for a body. It looks up the body's library functions, reads the J2000
 * equatorial position under the library lock, and has the coordinate calculator derive the
 * position of date. The name comes from a fixed per-language table. The Sun and Moon get fixed
 * magnitudes; the magnitude of a planet is estimated from its heliocentric geometry at the same
 * Julian date.
 */
#include "astro/solar/SolarSystem.h"

#include <array>
#include <cmath>
#include <libnova/earth.h>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "astro/solar/LnFcn.h"

namespace Telk {

namespace {

using Names = std::array<const char*, kSolarSysObjCount>;  // in body order

// Built on first use (thread-safe static initialisation), then read only.
const std::unordered_map<std::string, Names>& nameTable()
{
    // Each row follows the SolarSysObj order, so the Moon is the fourth name, between Venus and
    // Mars.
    static const std::unordered_map<std::string, Names> table = {
        {"en", {"Sun", "Mercury", "Venus", "Moon", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"}},
        {"de", {"Sonne", "Merkur", "Venus", "Mond", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"}},
        {"es", {"Sol", "Mercurio", "Venus", "Luna", "Marte", "Júpiter", "Saturno", "Urano", "Neptuno"}},
        {"fr", {"Soleil", "Mercure", "Vénus", "Lune", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune"}},
        {"hr", {"Sunce", "Merkur", "Venera", "Mjesec", "Mars", "Jupiter", "Saturn", "Uran", "Neptun"}},
        {"hu", {"Nap", "Merkúr", "Vénusz", "Hold", "Mars", "Jupiter", "Szaturnusz", "Uránusz", "Neptunusz"}},
        {"it", {"Sole", "Mercurio", "Venere", "Luna", "Marte", "Giove", "Saturno", "Urano", "Nettuno"}},
        {"nl", {"Zon", "Mercurius", "Venus", "Maan", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus"}},
        {"pl", {"Słońce", "Merkury", "Wenus", "Księżyc", "Mars", "Jowisz", "Saturn", "Uran", "Neptún"}},
        {"pt", {"Sol", "Mercúrio", "Vênus", "Lua", "Marte", "Júpiter", "Saturno", "Urano", "Netuno"}},
        {"ro", {"Soarele", "Mercur", "Venus", "Luna", "Marte", "Jupiter", "Saturn", "Uranus", "Neptun"}},
        {"ru", {"Солнце", "Меркурий", "Венера", "Луна", "Марс", "Юпитер", "Сатурн", "Уран", "Нептун"}},
        {"sk", {"Slnko", "Merkúr", "Venuša", "Mesiac", "Mars", "Jupiter", "Saturn", "Urán", "Neptún"}},
        {"ja", {"太陽", "水星", "金星", "月", "火星", "木星", "土星", "天王星", "海王星"}},
        {"zh", {"太阳", "水星", "金星", "月球", "火星", "木星", "土星", "天王星", "海王星"}},
    };
    return table;
}

bool isBody(SolarSysObj body)
{
    // A cast enum may hold any int; this guards the array index below.
    const int i = static_cast<int>(body);
    return i >= 0 && i < kSolarSysObjCount;
}

double length(const ln_rect_posn& p) { return std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z); }

}  // namespace

SolarSystem::SolarSystem(std::shared_ptr<IAstroClock> clock, std::shared_ptr<IAstroCalc> calc,
                         std::shared_ptr<ILanguageManager> languageManager)
    : clock_(std::move(clock)), calc_(std::move(calc)), languageManager_(std::move(languageManager))
{
}

void SolarSystem::fillLocalizedData(SolarSysObj body, AstroObj& object) const
{
    if (!isBody(body))
        return;
    const auto& table = nameTable();
    // Without a language manager the code is empty, which no row matches, so English is used.
    auto it = table.find(languageManager_ ? languageManager_->language() : std::string());
    if (it == table.end())
        it = table.find("en");
    // `it` is valid here because the table always has an "en" row.
    object.name = it->second[static_cast<size_t>(body)];
}

float SolarSystem::planetMagnitude(SolarSysObj body, double jd)
{
    const LnFcn fcn = GetLnFcn(body);
    // Only the Sun and the Moon lack a heliocentric function, and get never calls this for them.
    if (!fcn.rectHelio)
        return std::nanf("");
    ln_rect_posn planet {}, earth {};
    {
        // Both positions are read under one lock, so neither call sees the library's static state
        // half-written by another thread.
        std::lock_guard<std::mutex> lock(LibnovaMutex());
        fcn.rectHelio(jd, &planet);
        ln_get_earth_rect_helio(jd, &earth);
    }
    const double r = length(planet);
    const double bigR = length(earth);
    const ln_rect_posn d {earth.X - planet.X, earth.Y - planet.Y, earth.Z - planet.Z};
    const double delta = length(d);
    // By the law of cosines this gives the phase angle at the planet, between the Sun (distance r)
    // and the Earth (delta), opposite the Sun–Earth distance bigR. Example: r = 5, bigR = 1, delta
    // = 4 at opposition gives (25 + 16 − 1) / 40 = 1, so i = 0.
    double cosI = (r * r + delta * delta - bigR * bigR) / (2.0 * r * delta);
    // Rounding can push the ratio just past ±1, where acos would return NaN.
    cosI = cosI > 1.0 ? 1.0 : (cosI < -1.0 ? -1.0 : cosI);
    const double i = std::acos(cosI) * 180.0 / M_PI;
    // The distance term: for r = 5 and delta = 4 it is 5·log10(20) ≈ 6.51, so Jupiter at i = 0
    // comes out near −2.9.
    const double m0 = 5.0 * std::log10(r * delta);
    double m = m0;
    switch (body) {
    case SolarSysObj::Mercury:
        m = m0 - 0.42 + 0.038 * i - 0.000273 * i * i + 0.000002 * i * i * i;
        break;
    case SolarSysObj::Venus:
        m = m0 - 4.4 + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i;
        break;
    case SolarSysObj::Mars:
        m = m0 - 1.52 + 0.016 * i;
        break;
    case SolarSysObj::Jupiter:
        m = m0 - 9.4 + 0.005 * i;
        break;
    case SolarSysObj::Saturn:
        m = m0 - 8.88 + 0.044 * i;  // without the rings
        break;
    case SolarSysObj::Uranus:
        m = m0 - 7.19;
        break;
    case SolarSysObj::Neptune:
        m = m0 - 6.87;
        break;
    // Never reached for the Sun or Moon, which return earlier.
    default:
        break;
    }
    return static_cast<float>(m);
}

AstroObj SolarSystem::get(SolarSysObj body)
{
    const LnFcn fcn = GetLnFcn(body);
    // Every listed body has an equatorial function, so only a value outside the enum is thrown
    // for.
    if (!fcn.equCoords)
        throw std::logic_error("SolarSystem: unknown body");
    AstroObj o;
    fillLocalizedData(body, o);
    // The clock is read once, so the position and the magnitude refer to the same instant.
    const double jd = clock_->jd();
    ln_equ_posn equ {};
    {
        std::lock_guard<std::mutex> lock(LibnovaMutex());
        fcn.equCoords(jd, &equ);
    }
    // The library gives degrees; the object holds radians.
    o.rdj2000 = {equ.ra * M_PI / 180.0, equ.dec * M_PI / 180.0};
    // The position of date comes from the J2000 one through the calculator, not from the library.
    o.rdjNow = calc_->calcCoordsFromRDJ2000(o.rdj2000, RDJNow, 0.0, 0.0).get(RDJNow).value().coord;
    switch (body) {
    case SolarSysObj::Sun:
        o.vmag = -26.7f;
        o.kind = 2;
        break;
    case SolarSysObj::Moon:
        // The Moon's magnitude is not computed; it is set to 0.
        o.vmag = 0.0f;
        o.kind = 1;
        break;
    default:
        o.vmag = planetMagnitude(body, jd);
        o.kind = 0;
        break;
    }
    return o;
}

}  // namespace Telk
