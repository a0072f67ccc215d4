#pragma once

#include <memory>

#include "catalog/userobj/ITaskProfile_CE.h"

namespace Telk {

// Makes new, default objects of the kind.
class ITaskProfile_CE_Factory {
public:
    virtual ~ITaskProfile_CE_Factory() = default;
    virtual std::shared_ptr<ITaskProfile_CE> make() = 0;
};

}  // namespace Telk
