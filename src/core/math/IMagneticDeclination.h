#pragma once

namespace Telk {

// The magnetic declination at the current observing site and time: degrees
// from true north to magnetic north, positive east. A compass azimuth plus
// the declination is the azimuth from true north.
class IMagneticDeclination {
public:
    virtual ~IMagneticDeclination() = default;
    virtual double declinationDeg() = 0;
};

}  // namespace Telk
