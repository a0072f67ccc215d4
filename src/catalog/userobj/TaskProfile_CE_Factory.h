#pragma once

#include "catalog/userobj/ITaskProfile_CE_Factory.h"
#include "catalog/userobj/TaskProfile_CE.h"

namespace Telk {

class TaskProfile_CE_Factory : public ITaskProfile_CE_Factory {
public:
    explicit TaskProfile_CE_Factory(std::shared_ptr<IAstroCalc> astroCalc) : astroCalc_(std::move(astroCalc)) {}
    std::shared_ptr<ITaskProfile_CE> make() override { return std::make_shared<TaskProfile_CE>(astroCalc_); }

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
};

}  // namespace Telk
