#pragma once

#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "catalog/MountReadWorker.h"
#include "catalog/userobj/ITaskProfile_CE.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

// A celestial object; new: no name, 0 h, 0 degrees, J2000. Copies share the
// worker that reads the mount's position.
class TaskProfile_CE : public ITaskProfile_CE {
    Q_OBJECT
public:
    TaskProfile_CE(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IMountConnection> connection,
                   std::shared_ptr<MountReadWorker> reader = nullptr, QObject* parent = nullptr);

    QString name() const override { return name_; }
    void set_name(const QString& name) override;
    double ra() const override { return ra_; }
    double dec() const override { return dec_; }
    bool isJ2000() const override { return isJ2000_; }
    void set_ra(double hours) override;
    void set_dec(double degrees) override;
    void set_isJ2000(bool j2000) override;

    // Sends the position, precessed to the date when it is of J2000, with
    // sidereal tracking after arrival. A refusal for the altitude range
    // gives altError(); one near the Sun is told by the mount itself.
    void startGoTo() override;
    IUserObject* clone() const override;
    // The right ascension and declination of date the mount points at.
    void loadCurrentAsync() override;
    QString invalidValues() const override;

private:
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IMountConnection> connection_;
    std::shared_ptr<MountReadWorker> reader_;
    QString name_;
    double ra_ = 0.0;
    double dec_ = 0.0;
    bool isJ2000_ = true;
};

}  // namespace Telk
