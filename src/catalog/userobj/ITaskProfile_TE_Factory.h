#pragma once

#include <memory>

#include "catalog/userobj/ITaskProfile_TE.h"

namespace Telk {

// Makes new, default objects of the kind.
class ITaskProfile_TE_Factory {
public:
    virtual ~ITaskProfile_TE_Factory() = default;
    virtual std::shared_ptr<ITaskProfile_TE> make() = 0;
};

}  // namespace Telk
