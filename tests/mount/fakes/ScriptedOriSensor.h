#pragma once

#include <QThread>
#include <functional>
#include <mutex>
#include <vector>

#include "mount/IOriSensor.h"

namespace Telk::MountTest {

// An orientation sensor that answers requests as scripted: at once with the
// pointing reading set here (or empty, as a device without sensors), or not
// at all until the test answers the held requests itself. The camera axis
// is set apart from the pointing. Records the thread of every request.
class ScriptedOriSensor : public IOriSensor {
public:
    enum class Mode { AnswerAtOnce, AnswerEmpty, Hold };

    void setMode(Mode m)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        mode_ = m;
    }
    void setPointing(U_ASTRO_COORD azAlt)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pointing_ = azAlt;
    }
    void setCameraAxis(Nullable<U_ASTRO_COORD> azAlt)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        camera_ = azAlt;
    }
    // Answers every held request with the pointing reading.
    void answerHeld()
    {
        std::vector<Callback> held;
        Nullable<U_ASTRO_COORD> reading;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held.swap(held_);
            reading = pointing_;
        }
        for (auto& cb : held)
            cb(reading);
    }
    std::vector<QThread*> requestThreads() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_;
    }

    void requestOne(Callback callback) override
    {
        Mode mode;
        Nullable<U_ASTRO_COORD> reading;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            threads_.push_back(QThread::currentThread());
            mode = mode_;
            reading = pointing_;
            if (mode == Mode::Hold) {
                held_.push_back(std::move(callback));
                return;
            }
        }
        callback(mode == Mode::AnswerEmpty ? Nullable<U_ASTRO_COORD>() : reading);
    }
    void requestPeriodicUpdate(bool) override {}
    bool periodicUpdating() const override { return false; }
    Nullable<U_ASTRO_COORD> azAlt() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return pointing_;
    }
    std::string azAltString() override { return {}; }
    QString qAzAltString() override { return {}; }
    Nullable<U_ASTRO_COORD> cameraAxis_azAlt() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return camera_;
    }

private:
    mutable std::mutex mutex_;
    Mode mode_ = Mode::AnswerAtOnce;
    U_ASTRO_COORD pointing_;
    Nullable<U_ASTRO_COORD> camera_;
    std::vector<Callback> held_;
    std::vector<QThread*> threads_;
};

}  // namespace Telk::MountTest
