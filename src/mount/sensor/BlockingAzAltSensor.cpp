/*
 * Turns the orientation sensor's asynchronous answer into a blocking read. blockingRead arms a
 * fresh promise, posts request() to the thread that owns context_, and waits on the future for up
 * to timeout_. The sensor's callback then fulfils the promise through answer(). Posted work and
 * callbacks reach this object only through weak pointers to self_, so once the destructor drops it
 * they do nothing.
 */
#include "mount/sensor/BlockingAzAltSensor.h"

#include <cmath>

#include "core/threads/QThreadPoster.h"

namespace Telk {

namespace {
double toDeg(double rad) { return rad / M_PI * 180.0; }
}  // namespace

BlockingAzAltSensor::BlockingAzAltSensor(std::shared_ptr<IOriSensor> sensor, std::chrono::milliseconds timeout)
    : sensor_(std::move(sensor)),
      self_(std::make_shared<Self>(Self{this})),
      context_(std::make_unique<QObject>()),
      timeout_(timeout)
{
}

BlockingAzAltSensor::~BlockingAzAltSensor()
{
    // Requests still queued for the context object are dropped with it.
    self_.reset();
}

Nullable<U_ASTRO_COORD> BlockingAzAltSensor::blockingRead()
{
    std::future<Nullable<U_ASTRO_COORD>> future;
    {
        std::lock_guard<std::mutex> lock(promiseMutex_);
        // Each read needs a new promise, because a promise's value can be set only once and the
        // last read's promise may already hold one.
        promise_ = std::promise<Nullable<U_ASTRO_COORD>>();
        promiseSet_ = false;
        future = promise_.get_future();
    }
    std::weak_ptr<Self> weak = self_;
    QThreadPoster::runOrPost(context_.get(), [weak] {
        if (std::shared_ptr<Self> self = weak.lock())
            self->sensor->request();
    });
    // On a timeout the promise is left unset and the read gives nothing; the next read replaces
    // the promise.
    if (future.wait_for(timeout_) != std::future_status::ready)
        return {};
    return future.get();
}

void BlockingAzAltSensor::request()
{
    std::weak_ptr<Self> weak = self_;
    sensor_->requestOne([weak](Nullable<U_ASTRO_COORD> reading) {
        if (std::shared_ptr<Self> self = weak.lock())
            self->sensor->answer(reading);
    });
}

void BlockingAzAltSensor::answer(const Nullable<U_ASTRO_COORD>& reading)
{
    // A non-empty reading only shows that the sensor answered. The value kept is the camera axis's
    // azimuth and altitude from cameraAxis_azAlt().
    const Nullable<U_ASTRO_COORD> value = reading ? sensor_->cameraAxis_azAlt() : Nullable<U_ASTRO_COORD>();
    std::lock_guard<std::mutex> lock(promiseMutex_);
    // A late answer may find the next read's promise already answered.
    if (promiseSet_)
        return;
    promise_.set_value(value);
    promiseSet_ = true;
}

Nullable<double> BlockingAzAltSensor::readAzDeg()
{
    const Nullable<U_ASTRO_COORD> r = blockingRead();
    if (!r)
        return {};
    return toDeg(r.value().coord1);
}

Nullable<double> BlockingAzAltSensor::readAltDeg()
{
    const Nullable<U_ASTRO_COORD> r = blockingRead();
    if (!r)
        return {};
    return toDeg(r.value().coord2);
}

}  // namespace Telk
