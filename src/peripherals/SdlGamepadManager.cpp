/*
 * Turns SDL game controller events into the handle controller's D-pad, button and joystick calls.
 * A Qt timer calls poll, which drains SDL's event queue: added and removed devices open or close
 * an SDL controller and register it with the native handler under a player slot, and button and
 * axis events are looked up by instance id and translated. Each open controller's stick positions
 * and trigger states are kept so that only changes are forwarded. When SDL fails to start, sdlUp_
 * stays false and poll and the destructor do nothing.
 */
#include "peripherals/SdlGamepadManager.h"

#include <SDL2/SDL.h>

#include <QDebug>
#include <algorithm>

#include "core/log/MzLog.h"
#include "peripherals/HandleController.h"
#include "peripherals/HandleControllerNative.h"

namespace Telk {

namespace {

using Key = HandleController::HandleControllerKey;

// A trigger counts as pressed from half its travel; its analogue value is
// not passed on.
constexpr float kTriggerPressed = 0.5f;

enum class Kind { None, DPad, GamePad };
// When kind is None the button has no mapping and key carries no meaning.
struct ButtonKey {
    Kind kind;
    Key key;
};

// SDL's standard gamepad buttons. The guide button and the extra buttons of
// some pads (paddles, touchpad, share) produce nothing.
ButtonKey buttonKey(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {Kind::DPad, Key::DPAD_LEFT};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {Kind::DPad, Key::DPAD_RIGHT};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return {Kind::DPad, Key::DPAD_UP};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return {Kind::DPad, Key::DPAD_DOWN};
    case SDL_CONTROLLER_BUTTON_X: return {Kind::GamePad, Key::GAMEPAD_X};
    case SDL_CONTROLLER_BUTTON_Y: return {Kind::GamePad, Key::GAMEPAD_Y};
    case SDL_CONTROLLER_BUTTON_A: return {Kind::GamePad, Key::GAMEPAD_A};
    case SDL_CONTROLLER_BUTTON_B: return {Kind::GamePad, Key::GAMEPAD_B};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return {Kind::GamePad, Key::GAMEPAD_L1};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return {Kind::GamePad, Key::GAMEPAD_R1};
    case SDL_CONTROLLER_BUTTON_START: return {Kind::GamePad, Key::GAMEPAD_START};
    case SDL_CONTROLLER_BUTTON_BACK: return {Kind::GamePad, Key::GAMEPAD_SELECT};
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return {Kind::GamePad, Key::JOYSTICK_THUMB_L};
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return {Kind::GamePad, Key::JOYSTICK_THUMB_R};
    // The key returned here is only filler; buttonChanged ignores kind None.
    default: return {Kind::None, Key::DPAD_LEFT};
    }
}

// SDL's axis range -32768..32767 as -1..1.
float unitAxis(int value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

}  // namespace

SdlGamepadManager::SdlGamepadManager(HandleControllerNative* native) : native_(native)
{
    // Our window is Qt's, so SDL cannot know whether the application has the
    // focus; and Qt, not SDL, handles the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // On failure the manager stays inert: no timer connection, no polling, and nothing for the
    // destructor to release.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        MzLog("Game controllers unavailable: %s", SDL_GetError());
        return;
    }
    sdlUp_ = true;
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    // The first poll runs before the timer starts: controllers already attached reach SDL as added
    // events and are registered at once, and poll sets the timer's interval before start uses it.
    poll();
    timer_.start();
}

SdlGamepadManager::~SdlGamepadManager()
{
    if (!sdlUp_)
        return;
    timer_.stop();
    // Every open SDL controller is closed before the subsystem is shut down.
    for (auto& [id, c] : controllers_)
        SDL_GameControllerClose(c.gc);
    controllers_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepadManager::poll()
{
    if (!sdlUp_)
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        // For additions which is a device index, while removals and input events carry an instance
        // id; controllers_ is keyed by instance id, so addMonitoredController converts one to the
        // other.
        case SDL_CONTROLLERDEVICEADDED:
            addMonitoredController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            removeMonitoreController(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto it = controllers_.find(e.cbutton.which);
            // Events from a controller that is not monitored, because SDL could not map or open
            // it, are dropped.
            if (it != controllers_.end())
                buttonChanged(it->second, e.cbutton.button, e.cbutton.state == SDL_PRESSED);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = controllers_.find(e.caxis.which);
            if (it != controllers_.end())
                axisChanged(it->second, e.caxis.axis, e.caxis.value);
            break;
        }
        default:
            break;
        }
    }
    // The timer uses one interval while no controller is monitored and another while any is, and
    // is reset only when that choice changes.
    const int interval = controllers_.empty() ? kIdlePollIntervalMs : kPollIntervalMs;
    if (timer_.interval() != interval)
        timer_.setInterval(interval);
}

void SdlGamepadManager::addMonitoredController(int deviceIndex)
{
    // Only what SDL can map onto its standard gamepad.
    if (!SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc)
        return;
    // A device reported twice maps to the same instance id, so the second open is closed again and
    // nothing changes.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    if (controllers_.count(id)) {  // already monitored
        SDL_GameControllerClose(gc);
        return;
    }

    Controller c;
    c.gc = gc;
    // A free player slot holds -1; the first one found becomes this controller's player index and
    // is also set on the pad. With all slots taken, playerIndex keeps its default and SDL gets no
    // player index.
    const auto slot = std::find(connectedControllers_.begin(), connectedControllers_.end(), -1);
    if (slot != connectedControllers_.end()) {
        *slot = id;
        c.playerIndex = static_cast<int>(slot - connectedControllers_.begin());
        SDL_GameControllerSetPlayerIndex(gc, c.playerIndex);
    }
    // The stick is seeded with the current axis positions, Y negated as in axisChanged; unitAxis
    // maps 16384 to about 0.5, and -32768 to about -1.00003, clamped to -1.
    c.stick = {unitAxis(SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTX)),
               -unitAxis(SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTY)),
               unitAxis(SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_RIGHTX)),
               -unitAxis(SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_RIGHTY))};
    controllers_.emplace(id, c);
    // The native side learns of the controller only after it is in controllers_.
    native_->addHandleController(c.playerIndex);
}

void SdlGamepadManager::removeMonitoreController(int instanceId)
{
    const auto it = controllers_.find(instanceId);
    if (it == controllers_.end())
        return;
    // A controller that never got a slot is reported to the native side with index -1.
    const auto slot = std::find(connectedControllers_.begin(), connectedControllers_.end(), instanceId);
    int index = -1;
    if (slot != connectedControllers_.end()) {
        *slot = -1;
        index = static_cast<int>(slot - connectedControllers_.begin());
    }
    // The native side is told before the SDL controller is closed and its entry erased.
    native_->removeHandleController(index);
    SDL_GameControllerClose(it->second.gc);
    controllers_.erase(it);
}

void SdlGamepadManager::buttonChanged(const Controller& c, int button, bool pressed)
{
    const ButtonKey k = buttonKey(button);
    // A button with kind None produces no event.
    if (k.kind == Kind::DPad)
        triggerHandleDPadEvent(c.playerIndex, static_cast<int>(k.key), pressed ? 1 : 0);
    else if (k.kind == Kind::GamePad)
        triggerHandleGamePadEvent(c.playerIndex, static_cast<int>(k.key), pressed ? 1 : 0);
}

void SdlGamepadManager::axisChanged(Controller& c, int axis, int value)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY: {
        // SDL's Y axes grow downwards.
        const bool y = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
        // The index equals the axis value, 0 to 3 for left x, left y, right x and right y, so the
        // stick array follows that order.
        c.stick[static_cast<size_t>(axis)] = y ? -unitAxis(value) : unitAxis(value);
        // Both axes of the moved stick are passed, and thumbstickChanged sends only the ones that
        // differ from the last values.
        if (axis <= SDL_CONTROLLER_AXIS_LEFTY)
            thumbstickChanged(c.playerIndex, static_cast<int>(Key::JOYSTICK_LEFT_X), static_cast<int>(Key::JOYSTICK_LEFT_Y),
                              c.stick[0], c.stick[1], mPreviousLeftJoystickX, mPreviousLeftJoystickY);
        else
            thumbstickChanged(c.playerIndex, static_cast<int>(Key::JOYSTICK_RIGHT_X),
                              static_cast<int>(Key::JOYSTICK_RIGHT_Y), c.stick[2], c.stick[3], mPreviousRightJoystickX,
                              mPreviousRightJoystickY);
        break;
    }
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        // Trigger values run from 0 to 32767: 16384 gives 0.50002 and counts as pressed, 16383
        // gives 0.49998 and counts as released.
        const bool pressed = unitAxis(value) >= kTriggerPressed;
        bool& was = c.triggerPressed[left ? 0 : 1];
        // Only a change between pressed and released sends an L2 or R2 event; movement within
        // either state is dropped.
        if (pressed == was)
            return;
        was = pressed;
        triggerHandleGamePadEvent(c.playerIndex, static_cast<int>(left ? Key::GAMEPAD_L2 : Key::GAMEPAD_R2),
                                  pressed ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

void SdlGamepadManager::thumbstickChanged(int index, int xKey, int yKey, float x, float y, float& previousX,
                                          float& previousY)
{
    // x before y; an unchanged axis sends nothing. NaN never equals, so it
    // counts as a change.
    if (!(x == previousX))
        triggerHandleJoystickEvent(index, xKey, x);
    // The stored value is updated whether or not an event was sent, so the next comparison uses
    // the latest position.
    previousX = x;
    if (!(y == previousY))
        triggerHandleJoystickEvent(index, yKey, y);
    previousY = y;
}

void SdlGamepadManager::triggerHandleDPadEvent(int id, int key, int value)
{
    // Each event is logged at debug level with player index, key and value, then forwarded to the
    // native handler.
    qDebug().noquote() << QStringLiteral("ID: %1 KEY: %2 ACTION: %3").arg(id).arg(key).arg(value);
    native_->handleDPadEvent(id, key, value);
}

void SdlGamepadManager::triggerHandleGamePadEvent(int id, int key, int value)
{
    qDebug().noquote() << QStringLiteral("ID: %1 KEY: %2 ACTION: %3").arg(id).arg(key).arg(value);
    native_->handleGamePadEvent(id, key, value);
}

void SdlGamepadManager::triggerHandleJoystickEvent(int id, int key, float value)
{
    // The joystick value is logged with up to six significant digits.
    qDebug().noquote() << QStringLiteral("ID: %1 KEY: %2 ACTION: %3").arg(id).arg(key).arg(QString::number(value, 'g', 6));
    native_->handleJoystickEvent(id, key, value);
}

}  // namespace Telk
