#include "procedures/ui/UISetting.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Telk {

namespace {
// The platform's keep-screen-on switch; this platform has none.
void enKeepScreenOn() {}
}  // namespace

UISetting::UISetting(std::shared_ptr<IKVStore> store, QObject* parent)
    : IUISetting(parent),
      store_(std::move(store)),
      footerPadding_(store_, "ui.slew_padding.bottom", 1),
      feedbackUtil_(store_, "ui.vib", true),
      keepScreenOn_(store_, "screen_on", true)
{
    enKeepScreenOn();
}

template <typename T>
void UISetting::write(KVCachedValue<T>& setting, const T& value)
{
    if (setting.set(value))
        emit settingsChanged();
}

int UISetting::footerPadding() { return footerPadding_.get(); }

void UISetting::setFooterPadding(int sliderValue)
{
    // The slider stops at 20; a larger written value must still give a
    // whole number of pixels rather than overflow.
    const double px = std::ceil(std::exp(sliderValue * k));
    write(footerPadding_, px >= double(INT_MAX) ? INT_MAX : static_cast<int>(px));
}

bool UISetting::feedbackUtil() { return feedbackUtil_.get(); }
void UISetting::setFeedbackUtil(bool on) { write(feedbackUtil_, on); }
bool UISetting::keepScreenOn() { return keepScreenOn_.get(); }
void UISetting::setKeepScreenOn(bool on) { write(keepScreenOn_, on); }

// This platform has no haptics: the setting is read, nothing more.
void UISetting::platformFeedback() { (void)feedbackUtil(); }
void UISetting::platformAlert() { (void)feedbackUtil(); }

double UISetting::padding_PxToEx(double px) { return std::log(std::max(1.0, px)) / k; }

}  // namespace Telk
