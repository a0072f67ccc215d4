#include "astro/AppCore.h"

namespace Telk {

namespace {
const char* const kPScopeLightKey = "pscope.light";
}

AppCore::AppCore(std::shared_ptr<IKVStore> store, std::shared_ptr<IAstroFormat> format, QObject* parent)
    : QObject(parent), store_(std::move(store)), format_(std::move(format))
{
}

double AppCore::pScopeLight()
{
    if (pScopeLight_.hasValue())
        return pScopeLight_.value();
    const double v = store_ ? store_->loadDouble(kPScopeLightKey, 0.0) : 0.0;
    if (store_)
        pScopeLight_ = v;
    return v;
}

void AppCore::setPScopeLight(double v)
{
    if (v == pScopeLight())
        return;
    if (store_)
        store_->saveDouble(kPScopeLightKey, v);
    pScopeLight_ = v;
    notify();
}

void AppCore::notify()
{
    valueChanged();
    emit valueChanged_q();
}

}  // namespace Telk
