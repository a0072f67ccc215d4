#pragma once

// Stand-ins and fixtures for the comet tests: comet lines in the comet
// elements file's fixed columns, a settable clock, a fixed location and a
// comet file over a local file.
#include <QFile>
#include <atomic>
#include <cstdio>
#include <string>

#include "astro/comets/ICometFile.h"
#include "astro/location/ILocation.h"
#include "core/time/IClock.h"

namespace comettest {

// One line of the comet elements file: designation (cols 1-14), perihelion
// year, month, day (15-18, 20-21, 23-29), q (31-39), e (42-49), argument of
// perihelion, node, inclination (52-59, 62-69, 72-79), epoch (82-89), H
// (92-95), K (97-100), name (103-158), reference.
inline std::string cometLine(const char* designation, int year, int month, double day, double q, double e,
                             double w, double node, double incl, double H, double K, const char* name)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "%-14s%4d %02d %7.4f %9.6f  %8.6f  %8.4f  %8.4f  %8.4f  20240101  %4.1f %4.1f  %-56s MPC 12345",
                  designation, year, month, day, q, e, w, node, incl, H, K, name);
    return buf;
}

// 2P/Encke (elliptical) and C/2023 A3 (near-parabolic), as the file has them.
inline const std::string kEncke =
    "0002P         2023 10 22.5000  0.339390  0.847096  186.8513  334.1996   11.3430  20231127  11.5  6.0  2P/Encke                                                 MPC 75122";
inline const std::string kTsuchinshan =
    "    CK23A030  2024 09 27.7372  0.391415  1.000186  308.4916   21.5584  139.1107  20240424   6.0  3.2  C/2023 A3 (Tsuchinshan-ATLAS)                            MPEC 2024-H91";

class FakeClock : public Telk::IClock {
public:
    explicit FakeClock(long long ms) : ms_(ms) {}
    long long unixMs() const override { return ms_; }
    void setUnixMs(long long ms) { ms_ = ms; }

private:
    std::atomic<long long> ms_;
};

class FixedLocation : public Telk::ILocation {
public:
    explicit FixedLocation(Telk::CLocation loc) : loc_(loc) {}
    Telk::CLocation location() const override { return loc_; }
    void setLocation(const Telk::CLocation& loc) override { loc_ = loc; }
    double longitudeRad() const override { return loc_.longitudeRad; }
    double latitudeRad() const override { return loc_.latitudeRad; }
    bool mockLatitude() const override { return loc_.mockLatitude; }
    double altitudeMeter() const override { return loc_.altitudeMeter; }
    double temperatureCelsius() const override { return loc_.temperatureCelsius; }

private:
    Telk::CLocation loc_;
};

// A comet file over a local path with a settable time stamp; counts the
// download requests (which never complete on their own).
class FakeCometFile : public Telk::ICometFile {
public:
    explicit FakeCometFile(std::string path) : path_(std::move(path)) {}
    std::FILE* open() override { return std::fopen(path_.c_str(), "r"); }
    void downloadAsync() override
    {
        ++downloadRequests;
        busy = true;
        emit downloadingChanged();
    }
    bool downloading() override { return busy; }
    // Ends the running download as the real file does: a new file is
    // announced first, then the end.
    void finishDownload(bool ok)
    {
        busy = false;
        if (ok)
            fileChanged();
        emit downloadingChanged();
    }

    bool busy = false;
    long long downloadTimeUnixSec() const override { return tsSec; }

    void write(const std::string& text)
    {
        QFile f(QString::fromStdString(path_));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text.data(), static_cast<qint64>(text.size()));
    }

    long long tsSec = 0;
    int downloadRequests = 0;

private:
    std::string path_;
};

}  // namespace comettest
