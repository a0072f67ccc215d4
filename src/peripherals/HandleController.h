#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "peripherals/IHandleControllerNative.h"

namespace Telk {

// Game controllers as one hand controller: keeps the keys held down and
// emits one handleControllerChanged for every press, release and stick
// movement of any controller. Main thread.
class HandleController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<Telk::HandleController::HandleControllerKey> downKeys READ getDownKeys NOTIFY downKeysChanged)
public:
    // Scoped, so that QML reaches them as
    // HandleController.HandleControllerAction.DOWN as well.
    enum class HandleControllerKey {
        DPAD_LEFT = 0,
        DPAD_RIGHT = 1,
        DPAD_UP = 2,
        DPAD_DOWN = 3,
        GAMEPAD_X = 4,
        GAMEPAD_Y = 5,
        GAMEPAD_A = 6,
        GAMEPAD_B = 7,
        GAMEPAD_L1 = 8,
        GAMEPAD_R1 = 9,
        GAMEPAD_L2 = 10,
        GAMEPAD_R2 = 11,
        GAMEPAD_L3 = 12,
        GAMEPAD_R3 = 13,
        GAMEPAD_START = 14,
        GAMEPAD_SELECT = 15,
        GAMEPAD_CENTER = 16,
        GAMEPAD_GUIDE = 17,
        JOYSTICK_LEFT_X = 18,
        JOYSTICK_LEFT_Y = 19,
        JOYSTICK_RIGHT_X = 20,
        JOYSTICK_RIGHT_Y = 21,
        JOYSTICK_THUMB_L = 22,
        JOYSTICK_THUMB_R = 23,
    };
    Q_ENUM(HandleControllerKey)
    enum class HandleControllerAction { UP = 0, DOWN = 1 };
    Q_ENUM(HandleControllerAction)

    // Watches this computer's game controllers.
    explicit HandleController(QObject* parent = nullptr);
    // native: the controller source; null for none.
    explicit HandleController(std::shared_ptr<IHandleControllerNative> native, QObject* parent = nullptr);
    ~HandleController() override;

    // Buttons: DOWN appends a key not yet held, UP removes a held one; each
    // real change emits handleControllerChanged (value 1 or 0).
    void triggerDownKeys(HandleControllerKey key, HandleControllerAction action);
    // Sticks never count as held: always UP, the deflection as value.
    void triggerJosytickKeys(HandleControllerKey key, float value);
    QList<HandleControllerKey> getDownKeys() const { return downKeys_; }
    QList<int> getHandleControllers() const { return {}; }

public slots:
    void handleDPadEvent(int deviceId, int key, double value);
    void handleGamePadEvent(int deviceId, int key, int value);
    void handleJoystickEvent(int deviceId, int key, float value);

signals:
    void downKeysChanged();
    void handleControllerChanged(Telk::HandleController::HandleControllerKey key,
                                 Telk::HandleController::HandleControllerAction action, float value);

private:
    std::shared_ptr<IHandleControllerNative> native_;
    QList<HandleControllerKey> downKeys_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace Telk
