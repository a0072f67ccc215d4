#pragma once

#include "catalog/userobj/IUserObject.h"

namespace Telk {

// A terrestrial object of the user (a landmark, a resting position): the
// two mount-axis positions in degrees.
class ITaskProfile_TE : public IUserObject {
    Q_OBJECT
    Q_PROPERTY(double axis1 READ axis1 WRITE set_axis1 NOTIFY valueChanged)
    Q_PROPERTY(double axis2 READ axis2 WRITE set_axis2 NOTIFY valueChanged)

public:
    explicit ITaskProfile_TE(QObject* parent = nullptr) : IUserObject(parent) {}

    virtual double axis1() const = 0;
    virtual double axis2() const = 0;
    virtual void set_axis1(double degrees) = 0;
    virtual void set_axis2(double degrees) = 0;

signals:
    void valueChanged();
    void readError();
    void altError();
};

}  // namespace Telk
