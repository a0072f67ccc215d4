#pragma once

#include <QObject>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// The pointing-correction selector: applies the chosen correction algorithm
// between modelled axis positions and the positions the mount is sent to.
// algNumber 0 is no correction; 1, 2, 3 the algorithms "Ex", "In", "TPS".
class IPAE : public QObject {
    Q_OBJECT
    Q_PROPERTY(int algNumber READ algNumber NOTIFY valueChanged)
public:
    using QObject::QObject;
    ~IPAE() override = default;

    // Mount position -> modelled position (the inverse correction).
    virtual U_ASTRO_COORD getMountAxis(const U_ASTRO_COORD& c) const = 0;
    // Modelled position -> the position to send the mount to.
    virtual U_ASTRO_COORD getMAAligned(const U_ASTRO_COORD& c) const = 0;

    virtual int algNumber() const = 0;
    // Selects an algorithm; emits valueChanged on every call.
    Q_INVOKABLE virtual void setAlgNumber(int v) = 0;

signals:
    void valueChanged();
};

}  // namespace Telk
