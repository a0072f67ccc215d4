#pragma once

#include <string>

namespace Telk {

// An angle split for display: sign (+1, -1, or 0 for an angle that is 0 or
// rounds to 0) and the non-negative degree-or-hour, minute and second fields.
struct AngleParts {
    int sign = 0;
    double degOrHour = 0.0;
    double minute = 0.0;
    double second = 0.0;
};

// The same with the fields as zero-padded texts (UTF-8); unused fields empty.
struct AngleStrParts {
    int sign = 0;
    std::string degOrHour;
    std::string minute;
    std::string second;
};

// isDegree: degrees (true) or hours (false). format chooses the last field
// and its rounding: 0 seconds to 0.01, 1 to 0.1, 2 to 1; 3 minutes to 0.1,
// 4 to 1; 5 degrees or hours to 0.1, 6 to 1. A rounded 60 carries upwards;
// the first field is never wrapped (24 h or 360 deg can result). An unknown
// code gives zero fields (empty texts). A non-finite angle gives NaN fields.
AngleParts radToAngleParts(double rad, bool isDegree, int format);
// Texts use '.' whatever the user's locale.
AngleStrParts radToAngleStr(double rad, bool isDegree, int format);

}  // namespace Telk
