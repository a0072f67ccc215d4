/*
 * Gives NetworkRoutingHelper an init that performs no work when called.
 */
#include "link/NetworkRoutingHelper.h"

namespace Telk {

void NetworkRoutingHelper::init() {}

}  // namespace Telk
