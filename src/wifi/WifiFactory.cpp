#include "wifi/WifiFactory.h"

#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "wifi/WMProgrammer.h"
#include "wifi/WMProgrammerPlanner.h"

namespace Telk {

std::shared_ptr<IWMProgrammerPlanner> WifiFactory::make(std::shared_ptr<IConverser> converser,
                                                        std::string linkAddress)
{
    auto programmer = std::make_shared<WMProgrammer>(std::move(converser), std::move(linkAddress));
    // Only sets the command form: a module that does not answer the probe
    // keeps the suffixed form, and its reads fail later on their own.
    programmer->connect();
    auto cancellable = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    return std::make_shared<WMProgrammerPlanner>(programmer, cancellable);
}

}  // namespace Telk
