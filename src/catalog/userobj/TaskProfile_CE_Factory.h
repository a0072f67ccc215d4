/*
 * Makes celestial objects, handing each the calculator and connection the factory was given.
 */
#pragma once

#include "catalog/userobj/ITaskProfile_CE_Factory.h"
#include "catalog/userobj/TaskProfile_CE.h"

namespace Telk {

// Every object made shares one worker for reading the mount's position.
class TaskProfile_CE_Factory : public ITaskProfile_CE_Factory {
public:
    TaskProfile_CE_Factory(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IMountConnection> connection)
        : astroCalc_(std::move(astroCalc)), connection_(std::move(connection))
    {
    }
    std::shared_ptr<ITaskProfile_CE> make() override
    {
        // No parent is passed, so each object lives as long as its shared pointers.
        return std::make_shared<TaskProfile_CE>(astroCalc_, connection_, reader_);
    }

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IMountConnection> connection_;
    // Made with the factory, it lives while the factory or any object made by it holds it.
    std::shared_ptr<MountReadWorker> reader_ = std::make_shared<MountReadWorker>();
};

}  // namespace Telk
