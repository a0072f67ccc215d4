/*
 * Routing set-up for this platform, where init does nothing.
 */
#include "link/udp/NetworkRoutingHelper.h"

namespace Telk {

void NetworkRoutingHelper::init() {}

}  // namespace Telk
