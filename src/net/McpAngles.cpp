#include "net/McpAngles.h"

#include <cmath>

#include "core/math/Angles.h"

namespace Telk {

namespace {

constexpr double kTurn = 2.0 * M_PI;

struct Form {
    unsigned digits;     // hexadecimal digits that carry the fraction
    unsigned field;      // characters per angle on the wire
    double denominator;  // fraction units per turn
};

Form formOf(bool precise)
{
    return precise ? Form{6, 8, 16777216.0} : Form{4, 4, 65536.0};
}

// Only the digits 0-9, A-F and a-f: no sign, space or prefix a number
// parser would take.
bool parseHex(const CBytes& text, double& out)
{
    long value = 0;
    for (unsigned char c : text) {
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else
            return false;
        value = value * 16 + nibble;
    }
    out = static_cast<double>(value);
    return true;
}

}  // namespace

std::string encodedAngles_Make(const U_ASTRO_COORD& angles, bool precise)
{
    const Form f = formOf(precise);
    auto one = [&f, precise](double rad) {
        double units = std::trunc(NormalizedRad0_2PI(rad) * f.denominator / kTurn);
        // Just below a full turn the product can round up to the turn itself.
        if (!(units >= 0.0) || units >= f.denominator)
            units = 0.0;
        std::string text = CBytes::Int_B16BE(static_cast<int>(units), precise ? 3 : 2).StdString();
        if (precise)
            text += "00";
        return text;
    };
    return one(angles.coord1) + "," + one(angles.coord2) + "#";
}

Nullable<U_ASTRO_COORD> encodedAngles_Parse(const CBytes& argument, bool precise)
{
    const Form f = formOf(precise);
    if (argument.size() != 2 * f.field + 1 || argument[f.field] != ',')
        return {};
    double first = 0.0;
    double second = 0.0;
    // The two characters after a precise fraction are not read at all.
    if (!parseHex(argument.SliceLen(0, f.digits), first) || !parseHex(argument.SliceLen(f.field + 1, f.digits), second))
        return {};
    const double a1 = first / f.denominator * kTurn;
    const double a2 = NormalizedRadPI_PI(second / f.denominator * kTurn);
    if (std::fabs(a2) > M_PI / 2)
        return {};
    return U_ASTRO_COORD{a1, a2};
}

}  // namespace Telk
