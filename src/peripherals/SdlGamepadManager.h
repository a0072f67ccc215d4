#pragma once

#include <QTimer>
#include <array>
#include <map>

struct _SDL_GameController;

namespace Telk {

class HandleControllerNative;

// The bridge between SDL's game-controller layer and the controller source.
// SDL maps the many controller layouts onto one standard gamepad and reports
// hot-plugging; the bridge polls it from a timer on the main thread, gives
// each gamepad the lowest free of four player slots and turns every element
// change into one of the three trigger events (player index, key, value):
// buttons, d-pad and triggers 1 pressed / 0 released, stick axes -1..1 with
// Y up-positive, each sent only when it differs from the last value passed
// on for that stick (one set of last values for all controllers).
// Joysticks SDL cannot map to a gamepad are ignored. When SDL cannot start,
// no controller ever appears.
class SdlGamepadManager {
public:
    explicit SdlGamepadManager(HandleControllerNative* native);
    ~SdlGamepadManager();
    SdlGamepadManager(const SdlGamepadManager&) = delete;
    SdlGamepadManager& operator=(const SdlGamepadManager&) = delete;

    // Handles every SDL event that arrived since the last call. The timer
    // calls it; the constructor calls it once, so that controllers already
    // plugged in are picked up at once.
    void poll();
    // SDL's game-controller layer started.
    bool available() const { return sdlUp_; }

    // How often the timer polls while a controller is there, and while none
    // is; the interval it uses now.
    static constexpr int kPollIntervalMs = 16;
    static constexpr int kIdlePollIntervalMs = 1000;
    int pollIntervalMs() const { return timer_.interval(); }

private:
    struct Controller {
        _SDL_GameController* gc = nullptr;
        int playerIndex = -1;  // -1: beyond the four slots
        // Left x, left y, right x, right y as last reported, Y up-positive.
        std::array<float, 4> stick {};
        std::array<bool, 2> triggerPressed {};  // left, right
    };
    void addMonitoredController(int deviceIndex);
    void removeMonitoreController(int instanceId);
    void buttonChanged(const Controller& c, int button, bool pressed);
    void axisChanged(Controller& c, int axis, int value);
    void thumbstickChanged(int index, int xKey, int yKey, float x, float y, float& previousX, float& previousY);

    void triggerHandleDPadEvent(int id, int key, int value);
    void triggerHandleGamePadEvent(int id, int key, int value);
    void triggerHandleJoystickEvent(int id, int key, float value);

    HandleControllerNative* native_;  // not owned
    bool sdlUp_ = false;
    // Player slots 0..3: the SDL instance id of the controller there, or -1.
    std::array<int, 4> connectedControllers_ {-1, -1, -1, -1};
    std::map<int, Controller> controllers_;  // by SDL instance id
    float mPreviousLeftJoystickX = 0;
    float mPreviousLeftJoystickY = 0;
    float mPreviousRightJoystickX = 0;
    float mPreviousRightJoystickY = 0;
    QTimer timer_;
};

}  // namespace Telk
