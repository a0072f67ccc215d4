#pragma once

#include <QList>
#include <memory>

#include "peripherals/IHandleControllerNative.h"

namespace Telk {

class SdlGamepadManager;

// The game controllers of this computer as a source of element changes. It
// owns the platform bridge, which watches controllers come and go and calls
// the handle...Event methods; those re-emit the changes as the trigger
// signals. Main thread.
class HandleControllerNative : public IHandleControllerNative {
    Q_OBJECT
public:
    explicit HandleControllerNative(QObject* parent = nullptr);
    ~HandleControllerNative() override;

    // Player indices of the monitored controllers (-1 for one beyond the four
    // slots). Kept up to date, read by nothing but diagnostics.
    QList<int> getHandleControllers() const override { return controllers_; }
    // Only a flag: events are delivered either way.
    void start() override { started_ = true; }
    void stop() override { started_ = false; }
    bool started() const { return started_; }

    void addHandleController(int index);
    void removeHandleController(int index);

    void handleDPadEvent(int id, int key, int value);
    void handleGamePadEvent(int id, int key, int value);
    void handleJoystickEvent(int id, int key, float value);

    // The bridge; tests step it without waiting for its timer.
    SdlGamepadManager& bridge() { return *bridge_; }

private:
    QList<int> controllers_;
    bool started_ = false;
    std::unique_ptr<SdlGamepadManager> bridge_;
};

}  // namespace Telk
