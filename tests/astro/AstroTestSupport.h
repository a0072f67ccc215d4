#pragma once

// Small stand-ins shared by the astronomy tests: a settable clock and an
// in-memory settings store that counts its writes.
#include <QJsonObject>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "core/IAstroClock.h"
#include "core/IKVStore.h"
#include "core/ILanguageManager.h"
#include "core/JulianDate.h"

namespace astrotest {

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
class FakeLanguageManager : public Telk::ILanguageManager {
public:
    explicit FakeLanguageManager(std::string code = "en") : code_(std::move(code)) {}
    void setCode(std::string code)
    {
        std::lock_guard<std::mutex> l(m_);
        code_ = std::move(code);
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

class MemoryKVStore : public Telk::IKVStore {
public:
    QJsonObject getRootObject() override
    {
        std::lock_guard<std::mutex> l(m);
        return root;
    }
    void setRootObject(const QJsonObject& r) override
    {
        std::lock_guard<std::mutex> l(m);
        root = r;
        ++saves;
    }
    std::string loadString(const std::string& k, const std::string& d) const override
    {
        std::lock_guard<std::mutex> l(m);
        const QJsonValue v = root.value(QString::fromStdString(k));
        return v.isString() ? v.toString().toStdString() : d;
    }
    bool loadBool(const std::string& k, bool d) const override
    {
        std::lock_guard<std::mutex> l(m);
        const QJsonValue v = root.value(QString::fromStdString(k));
        return v.isBool() ? v.toBool() : d;
    }
    int loadInt(const std::string& k, int d) const override
    {
        std::lock_guard<std::mutex> l(m);
        const QJsonValue v = root.value(QString::fromStdString(k));
        return v.isDouble() ? v.toInt() : d;
    }
    double loadDouble(const std::string& k, double d) const override
    {
        std::lock_guard<std::mutex> l(m);
        const QJsonValue v = root.value(QString::fromStdString(k));
        return v.isDouble() ? v.toDouble() : d;
    }
    void saveString(const std::string& k, const std::string& v) override { set(k, QString::fromStdString(v)); }
    void saveBool(const std::string& k, bool v) override { set(k, v); }
    void saveInt(const std::string& k, int v) override { set(k, v); }
    void saveDouble(const std::string& k, double v) override { set(k, v); }
    bool exists(const std::string& k) const override
    {
        std::lock_guard<std::mutex> l(m);
        return root.contains(QString::fromStdString(k));
    }
    void remove(const std::string& k) override
    {
        std::lock_guard<std::mutex> l(m);
        root.remove(QString::fromStdString(k));
        ++saves;
    }

    std::atomic<int> saves {0};

private:
    void set(const std::string& k, const QJsonValue& v)
    {
        std::lock_guard<std::mutex> l(m);
        root.insert(QString::fromStdString(k), v);
        ++saves;
    }
    mutable std::mutex m;
    QJsonObject root;
};

}  // namespace astrotest
