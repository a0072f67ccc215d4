/*
 * Makes terrestrial objects with only the calculator; each gets no connection and, since no worker
 * is passed, its own read worker.
 */
#pragma once

#include "catalog/userobj/ITaskProfile_TE_Factory.h"
#include "catalog/userobj/TaskProfile_TE.h"

namespace Telk {

class TaskProfile_TE_Factory : public ITaskProfile_TE_Factory {
public:
    explicit TaskProfile_TE_Factory(std::shared_ptr<IAstroCalc> astroCalc) : astroCalc_(std::move(astroCalc)) {}
    std::shared_ptr<ITaskProfile_TE> make() override { return std::make_shared<TaskProfile_TE>(astroCalc_); }

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
};

}  // namespace Telk
