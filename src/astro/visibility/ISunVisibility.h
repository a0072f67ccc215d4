#pragma once

#include <QObject>
#include <vector>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"

namespace Telk {

// How close a position is to the Sun, and whether the Sun is up.
class ISunVisibility : public QObject {
    Q_OBJECT
public:
    explicit ISunVisibility(QObject* parent = nullptr) : QObject(parent) {}
    ~ISunVisibility() override = default;

    // position: right ascension and declination of date, radians. The
    // angular separation from the Sun in radians when it is at most 5
    // degrees, else empty (also for a position that is not a number).
    virtual Nullable<double> nearSunDegree(U_ASTRO_COORD position) = 0;
    // nearSunDegree of each position; an implementation may place the Sun
    // once for the whole batch.
    virtual std::vector<Nullable<double>> nearSunDegrees(const std::vector<U_ASTRO_COORD>& positions)
    {
        std::vector<Nullable<double>> out;
        out.reserve(positions.size());
        for (const U_ASTRO_COORD& p : positions)
            out.push_back(nearSunDegree(p));
        return out;
    }
    // Whether the Sun's true altitude is above 0 here and now.
    Q_INVOKABLE virtual bool sunAboveHorizon() = 0;
};

}  // namespace Telk
