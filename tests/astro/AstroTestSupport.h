#pragma once

#include "common/MemoryKVStore.h"

// Small stand-ins shared by the astronomy tests: a settable clock and an
// in-memory settings store that counts its writes.
#include <QJsonObject>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "core/settings/IKVStore.h"
#include "core/time/IAstroClock.h"
#include "core/time/JulianDate.h"
#include "core/ui/ILanguageManager.h"

namespace astrotest {

using ::MemoryKVStore;

constexpr double kDeg = M_PI / 180.0;

class FakeAstroClock : public Telk::IAstroClock {
public:
    explicit FakeAstroClock(long long unixMs = 946728000000LL) : ms_(unixMs) {}  // J2000.0
    void setUnixMs(long long ms) { ms_ = ms; }
    void setJD(double jd) { ms_ = Telk::JDToUnixMs(jd); }
    void advanceMs(long long ms) { ms_ += ms; }
    long long unixMs() const override { return ms_; }
    double jd() const override { return Telk::UnixMsToJD(ms_); }
    ::time_t time_t() const override { return Telk::UnixMsToTimeT(ms_); }

private:
    std::atomic<long long> ms_;
};

// A language manager that only reports a code; installs no catalogs.
// setCode changes it quietly, switchTo announces the change as the
// application's manager does.
class FakeLanguageManager : public Telk::ILanguageManager {
public:
    explicit FakeLanguageManager(std::string code = "en") : code_(std::move(code)) {}
    void setCode(std::string code)
    {
        std::lock_guard<std::mutex> l(m_);
        code_ = std::move(code);
    }
    void switchTo(std::string code)
    {
        setCode(std::move(code));
        languageChanged();
        emit languageChanged_q();
    }
    std::string language() const override
    {
        std::lock_guard<std::mutex> l(m_);
        return code_;
    }
    std::locale stdLocale() const override { return std::locale::classic(); }

private:
    mutable std::mutex m_;
    std::string code_;
};


}  // namespace astrotest
