#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <mutex>

#include "astro/format/IAstroFormat.h"
#include "core/settings/IKVStore.h"
#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"

namespace Telk {

// Application settings that pages and the mount share ("inj_appCore"). Each
// value is read from the store on first use and cached; a write of a new
// value saves it, calls `valueChanged` and emits valueChanged_q(). Written on
// the main thread; the mount's task threads read the backlash values, so
// the cache is guarded.
class AppCore : public QObject {
    Q_OBJECT
    // Polar-scope illuminator brightness, 0 (off) to 1.
    Q_PROPERTY(double pScopeLight READ pScopeLight WRITE setPScopeLight NOTIFY valueChanged_q)
    // Gear play of each axis in radians, taken up before a slow motion that
    // reverses the axis; the default is what a newly connected mount starts
    // with.
    Q_PROPERTY(double backlashAxisDefault READ backlashAxisDefault WRITE setBacklashAxisDefault NOTIFY valueChanged_q)
    Q_PROPERTY(double backlashAxis1 READ backlashAxis1 WRITE setBacklashAxis1 NOTIFY valueChanged_q)
    Q_PROPERTY(double backlashAxis2 READ backlashAxis2 WRITE setBacklashAxis2 NOTIFY valueChanged_q)
    // The autoguider speed of each axis as a GuidingSpeed value (0: 0.125 of
    // the sidereal rate ... 4: sidereal); 2 (half) until chosen. A stored
    // value outside 0-4 reads as 0.
    Q_PROPERTY(int autoguiderRate1 READ autoguiderRate1 WRITE setAutoguiderRate1 NOTIFY valueChanged_q)
    Q_PROPERTY(int autoguiderRate2 READ autoguiderRate2 WRITE setAutoguiderRate2 NOTIFY valueChanged_q)
public:
    static constexpr int kDefaultGuidingRate = 2;
    AppCore(std::shared_ptr<IKVStore> store, std::shared_ptr<IAstroFormat> format, QObject* parent = nullptr);

    double pScopeLight();
    void setPScopeLight(double v);
    double backlashAxisDefault();
    void setBacklashAxisDefault(double v);
    double backlashAxis1();
    void setBacklashAxis1(double v);
    double backlashAxis2();
    void setBacklashAxis2(double v);
    int autoguiderRate1();
    void setAutoguiderRate1(int v);
    int autoguiderRate2();
    void setAutoguiderRate2(int v);

    // A backlash angle (radians) as degree text for the backlash page.
    Q_INVOKABLE QString backlash_getText(double axis) const;

    CallbackList<void()> valueChanged;

signals:
    void valueChanged_q();

private:
    // A value read from the store on first use (`def` when absent) and
    // passed through `check`; a write of a new value that `check` keeps
    // saves and announces it.
    template <typename T>
    T cached(Nullable<T>& cache, const char* key, T def, T (*check)(T));
    template <typename T>
    void write(Nullable<T>& cache, const char* key, T def, T (*check)(T), T v);

    std::shared_ptr<IKVStore> store_;
    std::shared_ptr<IAstroFormat> format_;
    std::mutex mutex_;
    Nullable<double> pScopeLight_;
    Nullable<double> backlashAxisDefault_;
    Nullable<double> backlashAxis1_;
    Nullable<double> backlashAxis2_;
    Nullable<int> autoguiderRate1_;
    Nullable<int> autoguiderRate2_;
};

}  // namespace Telk
