#pragma once

#include <memory>

#include "astro/IAstroCalc.h"
#include "catalog/userobj/ITaskProfile_CE.h"

namespace Telk {

// A celestial object; new: no name, 0 h, 0 degrees, J2000.
class TaskProfile_CE : public ITaskProfile_CE {
    Q_OBJECT
public:
    explicit TaskProfile_CE(std::shared_ptr<IAstroCalc> astroCalc, QObject* parent = nullptr);

    QString name() const override { return name_; }
    void set_name(const QString& name) override;
    double ra() const override { return ra_; }
    double dec() const override { return dec_; }
    bool isJ2000() const override { return isJ2000_; }
    void set_ra(double hours) override;
    void set_dec(double degrees) override;
    void set_isJ2000(bool j2000) override;

    void startGoTo() override;
    IUserObject* clone() const override;
    void loadCurrentAsync() override;
    QString invalidValues() const override;

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
    QString name_;
    double ra_ = 0.0;
    double dec_ = 0.0;
    bool isJ2000_ = true;
};

}  // namespace Telk
