#pragma once

#include <QObject>
#include <memory>

#include "astro/IAstroFormat.h"
#include "core/CallbackList.h"
#include "core/IKVStore.h"
#include "core/Nullable.h"

namespace Telk {

// Application settings that pages and the mount share ("inj_appCore"). Each
// value is read from the store on first use and cached; a write of a new
// value saves it, calls `valueChanged` and emits valueChanged_q(). Main
// thread.
class AppCore : public QObject {
    Q_OBJECT
    // Polar-scope illuminator brightness, 0 (off) to 1.
    Q_PROPERTY(double pScopeLight READ pScopeLight WRITE setPScopeLight NOTIFY valueChanged_q)
public:
    AppCore(std::shared_ptr<IKVStore> store, std::shared_ptr<IAstroFormat> format, QObject* parent = nullptr);

    double pScopeLight();
    void setPScopeLight(double v);

    CallbackList<void()> valueChanged;

signals:
    void valueChanged_q();

private:
    void notify();

    std::shared_ptr<IKVStore> store_;
    std::shared_ptr<IAstroFormat> format_;
    Nullable<double> pScopeLight_;
};

}  // namespace Telk
