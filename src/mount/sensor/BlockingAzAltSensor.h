#pragma once

#include <QObject>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

#include "core/math/U_ASTRO_COORD.h"
#include "mount/IOriSensor.h"
#include "mount/sensor/IBlockingAzAltSensor.h"

namespace Telk {

// The device's orientation sensor as a blocking read. The sensor lives on
// the thread that built this object (the UI thread); a read posts its
// request there and waits up to a second for the camera axis's azimuth and
// altitude. Reads are made by one worker at a time. A read made on the UI
// thread itself runs the request directly and then blocks that thread, so
// it only gets a reading when the sensor answers within the request.
// Destroy it on the UI thread, where the answers arrive.
class BlockingAzAltSensor : public IBlockingAzAltSensor {
public:
    explicit BlockingAzAltSensor(std::shared_ptr<IOriSensor> sensor,
                                 std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));
    ~BlockingAzAltSensor() override;
    BlockingAzAltSensor(const BlockingAzAltSensor&) = delete;
    BlockingAzAltSensor& operator=(const BlockingAzAltSensor&) = delete;

    Nullable<double> readAzDeg() override;
    Nullable<double> readAltDeg() override;

    // The camera axis (azimuth, altitude) in radians, or nothing.
    Nullable<U_ASTRO_COORD> blockingRead();

private:
    // What the posted requests and the sensor's answers hold weakly, so that
    // one arriving after this object is gone does nothing.
    struct Self {
        BlockingAzAltSensor* sensor;
    };

    void request();
    void answer(const Nullable<U_ASTRO_COORD>& reading);

    std::shared_ptr<IOriSensor> sensor_;
    std::shared_ptr<Self> self_;
    std::unique_ptr<QObject> context_;
    std::chrono::milliseconds timeout_;
    // The current read's promise; an answer may come on the UI thread while
    // a new read replaces it.
    std::mutex promiseMutex_;
    std::promise<Nullable<U_ASTRO_COORD>> promise_;
    bool promiseSet_ = false;
};

}  // namespace Telk
