#pragma once

#include <QObject>
#include <memory>

#include "mount/connect/IMountConnection.h"
#include "mount/trail/TestTrailPointsGenerator.h"

namespace Telk {

// Developer object: makes a synthetic trail (a sweep in hour angle at
// constant declination) and has the connected mount follow it, to try out
// trail following without a real moving target. Used from the main thread.
class TestTrailPoints : public QObject {
    Q_OBJECT
    Q_PROPERTY(double absRateDps READ absRateDps WRITE setAbsRateDps NOTIFY valueChanged)
    Q_PROPERTY(unsigned intervalMs READ intervalMs WRITE setIntervalMs NOTIFY valueChanged)
    Q_PROPERTY(double haStartDeg READ haStartDeg WRITE setHaStartDeg NOTIFY valueChanged)
    Q_PROPERTY(double haEndDeg READ haEndDeg WRITE setHaEndDeg NOTIFY valueChanged)
public:
    explicit TestTrailPoints(std::shared_ptr<IMountConnection> connection, QObject* parent = nullptr);

    // Speed of the sweep in hour angle, degrees per second.
    double absRateDps() const { return sweep_.absRateDps; }
    // Time between trail points.
    unsigned intervalMs() const { return sweep_.intervalMs; }
    double haStartDeg() const { return sweep_.haStartDeg; }
    double haEndDeg() const { return sweep_.haEndDeg; }
    void setAbsRateDps(double v);
    void setIntervalMs(unsigned v);
    void setHaStartDeg(double v);
    void setHaEndDeg(double v);

    // With a connected mount that can follow trails: makes the trail
    // ("Test target") and starts following it at once. Otherwise nothing.
    Q_INVOKABLE void start();

signals:
    void valueChanged();

private:
    // Every set is announced, changed or not.
    template <typename T>
    void store(T& field, T value)
    {
        field = value;
        emit valueChanged();
    }

    std::shared_ptr<IMountConnection> connection_;
    TestTrailSweep sweep_;
};

}  // namespace Telk
