#pragma once

#include <memory>

#include "core/settings/IKVStore.h"
#include "link/device/KVCachedValue.h"
#include "procedures/ui/IUISetting.h"

namespace Telk {

// The interface settings over the settings store. The padding slider is
// logarithmic: position v stands for ceil(10^(v / 10)) pixels, so 0 gives
// 1 pixel, 10 gives 10 and 20 gives 100. Main thread.
class UISetting : public IUISetting {
    Q_OBJECT
public:
    // ln(10) / 10: one slider step is a tenth of a decade.
    static constexpr double k = 0.23025850929940456;

    explicit UISetting(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    int footerPadding() override;
    void setFooterPadding(int sliderValue) override;
    bool feedbackUtil() override;
    void setFeedbackUtil(bool on) override;
    bool keepScreenOn() override;
    void setKeepScreenOn(bool on) override;
    void platformFeedback() override;
    void platformAlert() override;
    double padding_PxToEx(double px) override;

private:
    template <typename T>
    void write(KVCachedValue<T>& setting, const T& value);

    std::shared_ptr<IKVStore> store_;
    KVCachedValue<int> footerPadding_;
    KVCachedValue<bool> feedbackUtil_;
    KVCachedValue<bool> keepScreenOn_;
};

}  // namespace Telk
