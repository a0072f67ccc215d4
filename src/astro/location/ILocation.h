#pragma once

#include <QObject>

#include "astro/location/CLocation.h"
#include "core/threads/CallbackList.h"

namespace Telk {

// The observer's location. Every site-bound computation reads it when it
// needs it; the location page, the location sensor and the network
// protocols set it. Readers on any thread get a consistent copy.
class ILocation : public QObject {
    Q_OBJECT
    Q_PROPERTY(double longitudeRad READ longitudeRad NOTIFY locationChanged_q)
    Q_PROPERTY(double latitudeRad READ latitudeRad NOTIFY locationChanged_q)
    Q_PROPERTY(bool mockLatitude READ mockLatitude NOTIFY locationChanged_q)
    Q_PROPERTY(double altitudeMeter READ altitudeMeter NOTIFY locationChanged_q)
    Q_PROPERTY(double temperatureCelsius READ temperatureCelsius NOTIFY locationChanged_q)
    Q_PROPERTY(bool isNorthernHemisphere READ isNorthernHemisphere NOTIFY locationChanged_q)

public:
    explicit ILocation(QObject* parent = nullptr);
    ~ILocation() override;

    Q_INVOKABLE virtual Telk::CLocation location() const = 0;
    Q_INVOKABLE virtual void setLocation(const Telk::CLocation& location) = 0;
    virtual double longitudeRad() const = 0;
    virtual double latitudeRad() const = 0;
    virtual bool mockLatitude() const = 0;
    virtual double altitudeMeter() const = 0;
    virtual double temperatureCelsius() const = 0;

    // The equator counts as northern.
    bool isNorthernHemisphere() const { return location().latitudeRad >= 0; }

    // Called after every change, before locationChanged_q.
    CallbackList<void()> locationChanged;

signals:
    void locationChanged_q();
};

}  // namespace Telk
