#pragma once

#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "catalog/MountReadWorker.h"
#include "catalog/userobj/ITaskProfile_TE.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

// A terrestrial object; new: no name, both axes at 0 degrees. Copies share
// the worker that reads the mount's position.
class TaskProfile_TE : public ITaskProfile_TE {
    Q_OBJECT
public:
    TaskProfile_TE(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IMountConnection> connection,
                   std::shared_ptr<MountReadWorker> reader = nullptr, QObject* parent = nullptr);

    QString name() const override { return name_; }
    void set_name(const QString& name) override;
    double axis1() const override { return axis1_; }
    double axis2() const override { return axis2_; }
    void set_axis1(double degrees) override;
    void set_axis2(double degrees) override;

    // Drives the axes to the two positions; the mount takes axis positions
    // without an altitude check, so its answer is not looked at.
    void startGoTo() override;
    IUserObject* clone() const override;
    // The two axis positions the mount reads now.
    void loadCurrentAsync() override;
    QString invalidValues() const override;

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IMountConnection> connection_;
    std::shared_ptr<MountReadWorker> reader_;
    QString name_;
    double axis1_ = 0.0;
    double axis2_ = 0.0;
};

}  // namespace Telk
