#pragma once

#include <string>

#include "link/device/KVCachedValue.h"

namespace Telk {

// The per-mount settings: one store key each, cached after the first read.
using KVCachedString = KVCachedValue<std::string>;
using KVCachedDouble = KVCachedValue<double>;
using KVCachedInt = KVCachedValue<int>;

}  // namespace Telk
