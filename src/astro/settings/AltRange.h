#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>

#include "core/settings/IKVStore.h"
#include "core/threads/CallbackList.h"

namespace Telk {

// The altitudes a Go-To may reach ("inj_altRange"), radians. Each limit is
// read from the store on first use and cached; a stored value outside its
// accepted range reads as the default. A write outside its accepted range,
// or not a number, is ignored; a write of a new value saves it,
// calls `valueChanged`, then emits valueChanged_q(). The two limits are
// independent. Written on the main thread; the mount reads the limits from
// the threads that start a Go-To, so the cache is guarded.
class AltRange : public QObject {
    Q_OBJECT
    Q_PROPERTY(double minAlt READ minAlt WRITE setMinAlt NOTIFY valueChanged_q)
    Q_PROPERTY(double maxAlt READ maxAlt WRITE setMaxAlt NOTIFY valueChanged_q)
public:
    static constexpr double kDefaultMaxAlt = 1.3089969389957472;  // 75 degrees
    static constexpr double kDefaultMinAlt = 0.0;
    // Accepted: maximum 60 to 90 degrees, minimum -10 to 30 degrees.
    static constexpr double kMaxAltLow = 1.0471975511965976;
    static constexpr double kMaxAltHigh = 1.5707963267948966;
    static constexpr double kMinAltLow = -0.17453292519943295;
    static constexpr double kMinAltHigh = 0.5235987755982988;

    explicit AltRange(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    double minAlt();
    double maxAlt();
    void setMinAlt(double rad);
    void setMaxAlt(double rad);

    CallbackList<void()> valueChanged;

signals:
    void valueChanged_q();

private:
    struct Limit {
        const char* key;
        double def;
        double low;
        double high;
        // The cached value: written under the lock, read without it once
        // published (every object of a list asks for the limits).
        std::atomic<bool> published {false};
        std::atomic<double> value {0.0};
    };
    void cache(Limit& limit, double v);
    double read(Limit& limit);
    double readLocked(Limit& limit);
    void write(Limit& limit, double rad);

    std::mutex mutex_;
    std::shared_ptr<IKVStore> store_;
    Limit min_;
    Limit max_;
};

}  // namespace Telk
