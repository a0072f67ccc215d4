#pragma once

#include <memory>

#include "astro/IAstroCalc.h"
#include "catalog/userobj/ITaskProfile_TE.h"

namespace Telk {

// A terrestrial object; new: no name, both axes at 0 degrees.
class TaskProfile_TE : public ITaskProfile_TE {
    Q_OBJECT
public:
    explicit TaskProfile_TE(std::shared_ptr<IAstroCalc> astroCalc, QObject* parent = nullptr);

    QString name() const override { return name_; }
    void set_name(const QString& name) override;
    double axis1() const override { return axis1_; }
    double axis2() const override { return axis2_; }
    void set_axis1(double degrees) override;
    void set_axis2(double degrees) override;

    void startGoTo() override;
    IUserObject* clone() const override;
    void loadCurrentAsync() override;
    QString invalidValues() const override;

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
    QString name_;
    double axis1_ = 0.0;
    double axis2_ = 0.0;
};

}  // namespace Telk
