#include "astro/comets/ParseCometLine.h"

#include <cmath>
#include <cstring>
#include <string>

#include "astro/algorithms/CAADate.h"
#include "core/values/NumberText.h"

namespace Telk {

namespace {

// Longer lines are read to their end but only this much is kept: the
// fields end at column 158.
const std::size_t kMaxKeptLine = 512;

// Fixed columns, 1-based and inclusive.
struct Field {
    int first;
    int last;
};
const Field kYear{15, 18};
const Field kMonth{20, 21};
const Field kDay{23, 29};
const Field kQ{31, 39};
const Field kE{42, 49};
const Field kArgPerihelion{52, 59};
const Field kNode{62, 69};
const Field kInclination{72, 79};
const Field kH{92, 95};
const Field kK{97, 100};
const Field kName{103, 158};
// Eccentricities from here on are refused (see parseLine).
const double kMaxEccentricity = 100.0;
// Columns between the numeric fields: blank in a well-formed line, so a line
// whose fields have shifted is refused rather than read wrongly.
const int kSeparators[] = {19, 22, 30, 40, 41, 50, 51, 60, 61, 70, 71, 80, 81, 90, 91, 96};

// Reads one line (without its line end); false at the end of the stream.
bool readLine(std::FILE* stream, std::string& line)
{
    line.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < kMaxKeptLine)
            line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

// The field copied into a terminated buffer; false when the line ends
// before the field does.
bool fieldText(const std::string& line, Field f, char* buf, std::size_t bufSize)
{
    const std::size_t len = static_cast<std::size_t>(f.last - f.first + 1);
    if (line.size() < static_cast<std::size_t>(f.last) || len + 1 > bufSize)
        return false;
    std::memcpy(buf, line.data() + f.first - 1, len);
    buf[len] = '\0';
    return true;
}

bool number(const std::string& line, Field f, double& out)
{
    char buf[16];
    return fieldText(line, f, buf, sizeof buf) && liParseDouble(buf, -1, out) && std::isfinite(out);
}

bool integer(const std::string& line, Field f, std::int32_t& out)
{
    char buf[16];
    return fieldText(line, f, buf, sizeof buf) && liParseInt32(buf, -1, out);
}

bool isBlankLine(const std::string& line)
{
    for (char c : line)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

bool parseLine(const std::string& line, CometOrbitalElements& elements)
{
    for (int col : kSeparators)
        if (line.size() >= static_cast<std::size_t>(col) && line[static_cast<std::size_t>(col - 1)] != ' ')
            return false;

    std::int32_t year = 0;
    std::int32_t month = 0;
    double day = 0;
    CometOrbitalElements el;
    if (!integer(line, kYear, year) || !integer(line, kMonth, month) || !number(line, kDay, day)
        || !number(line, kQ, el.q) || !number(line, kE, el.e) || !number(line, kArgPerihelion, el.w)
        || !number(line, kNode, el.omega) || !number(line, kInclination, el.i) || !number(line, kH, el.H)
        || !number(line, kK, el.K))
        return false;
    // Values the orbit computation cannot use. The field may carry an
    // exponent: an eccentricity far beyond any comet's (the most eccentric
    // seen is below 4) overflows the near-parabolic solution and would list
    // the comet at a position that is not a number.
    if (month < 1 || month > 12 || day < 0 || day >= 33 || el.q <= 0 || el.e < 0 || el.e >= kMaxEccentricity)
        return false;

    el.T = CAADate(year, month, day, 0, 0, 0, true).Julian();

    // The name is whatever of its 56 columns the line holds.
    if (line.size() >= static_cast<std::size_t>(kName.first)) {
        const std::size_t start = static_cast<std::size_t>(kName.first - 1);
        const std::size_t len = std::min(line.size(), static_cast<std::size_t>(kName.last)) - start;
        el.name.assign(line, start, len);
        while (!el.name.empty() && (el.name.back() == ' ' || el.name.back() == '\t'))
            el.name.pop_back();
    }
    elements = std::move(el);
    return true;
}

}  // namespace

bool ParseCometLine(std::FILE* stream, CometOrbitalElements& elements, int* malformedLines)
{
    std::string line;
    line.reserve(kMaxKeptLine);
    while (readLine(stream, line)) {
        if (isBlankLine(line))
            continue;
        if (parseLine(line, elements))
            return true;
        if (malformedLines)
            ++*malformedLines;
    }
    return false;
}

}  // namespace Telk
