#include "mount/ui/DevSetting.h"

#include <stdexcept>

#include "core/log/MzLog.h"

namespace Telk {

std::atomic<std::uint64_t> Global_autoAlign_trackingStableMs{15000};

DevSetting::DevSetting(std::shared_ptr<ConnectedObjContainer<ITelkDevice>> device, QObject* parent)
    : QObject(parent), device_(std::move(device))
{
}

unsigned long DevSetting::autoAlign_trackingStableMs() const
{
    return static_cast<unsigned long>(Global_autoAlign_trackingStableMs.load());
}

void DevSetting::setAutoAlign_trackingStableMs(unsigned long ms)
{
    Global_autoAlign_trackingStableMs.store(ms);
    emit valueChanged();
}

QString DevSetting::speedFineAdjustmentPrecision_debugString() const
{
    const std::shared_ptr<ITelkDevice> device = device_ ? device_->get() : nullptr;
    if (!device)
        return {};
    // A device that has not read its step counts yet raises; the page
    // (QML) must get a text, not an exception.
    try {
        return QString::fromStdString(device->speedFineAdjustmentPrecision_debugString());
    } catch (const std::exception& e) {
        MzLog("Speed compensation details: %s", e.what());
        return {};
    }
}

}  // namespace Telk
