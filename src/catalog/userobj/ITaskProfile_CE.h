#pragma once

#include "catalog/userobj/IUserObject.h"

namespace Telk {

// A celestial object of the user: right ascension in hours, declination in
// degrees, of J2000 or of date.
class ITaskProfile_CE : public IUserObject {
    Q_OBJECT
    Q_PROPERTY(double ra READ ra WRITE set_ra NOTIFY valueChanged)
    Q_PROPERTY(double dec READ dec WRITE set_dec NOTIFY valueChanged)
    Q_PROPERTY(bool isJ2000 READ isJ2000 WRITE set_isJ2000 NOTIFY valueChanged)

public:
    explicit ITaskProfile_CE(QObject* parent = nullptr) : IUserObject(parent) {}

    virtual double ra() const = 0;
    virtual double dec() const = 0;
    virtual bool isJ2000() const = 0;
    virtual void set_ra(double hours) = 0;
    virtual void set_dec(double degrees) = 0;
    virtual void set_isJ2000(bool j2000) = 0;

signals:
    void valueChanged();
    // The mount's position could not be read.
    void readError();
    // The mount refused the target: outside the Go-To altitude range.
    void altError();
};

}  // namespace Telk
