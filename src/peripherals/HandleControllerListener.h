#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "core/settings/IKVStore.h"
#include "peripherals/HandleController.h"

namespace Telk {

// Turns controller keys into application events through a user-changeable
// key map, persisted under "gamepad_keymap" (Base64 of a compact JSON object:
// event-key number -> event number as a string). Every activation and end of
// an event is emitted as eventChanged; pages act on DOWN. Main thread.
class HandleControllerListener : public QObject {
    Q_OBJECT
public:
    enum class HandleControllerEvent {
        NONE = 0,
        UI_LEFT = 1,
        UI_RIGHT = 2,
        UI_UP = 4,
        UI_DOWN = 8,
        UI_ADD = 16,
        UI_MINUS = 32,
        UI_OK = 64,
        UI_CANCEL = 128,
        MOUNT_CONNECT = 256,
        MOUNT_LEFT = 512,
        MOUNT_RIGHT = 1024,
        MOUNT_UP = 2048,
        MOUNT_DOWN = 4096,
        MOUNT_GOTO_STOP = 8192,
        MOUNT_ALIGN = 16384,
        MOUNT_SPEEND_ADD = 32768,
        MOUNT_SPEEND_MINUS = 65536,
        MOUNT_NEXT_STAR = 131072,
        MOUNT_PREVIOUS_STAR = 262144,
        MOUNT_COARSE_ALIGN = 524288,
        UI_TAB = 1048576,
        UI_INFORMATION = 2097152,
        UI_TRACKING = 4194304,
        UI_HIDE_FOOTER = 8388608,
    };
    Q_DECLARE_FLAGS(HandleControllerEvents, HandleControllerEvent)
    Q_FLAG(HandleControllerEvents)
    Q_ENUM(HandleControllerEvent)

    // The mappable keys: buttons as they are, each stick axis split in two.
    enum class HandleControllerEventKey {
        NONE = 0,
        DPAD_LEFT = 1,
        DPAD_RIGHT = 2,
        DPAD_UP = 3,
        DPAD_DOWN = 4,
        GAMEPAD_X = 5,
        GAMEPAD_Y = 6,
        GAMEPAD_A = 7,
        GAMEPAD_B = 8,
        GAMEPAD_L1 = 9,
        GAMEPAD_R1 = 10,
        GAMEPAD_L2 = 11,
        GAMEPAD_R2 = 12,
        GAMEPAD_L3 = 13,
        GAMEPAD_R3 = 14,
        GAMEPAD_START = 15,
        GAMEPAD_SELECT = 16,
        GAMEPAD_CENTER = 17,
        GAMEPAD_GUIDE = 18,
        JOYSTICK_LEFT_X_LEFT = 19,
        JOYSTICK_LEFT_X_RIGHT = 20,
        JOYSTICK_LEFT_Y_UP = 21,
        JOYSTICK_LEFT_Y_DOWN = 22,
        JOYSTICK_RIGHT_X_LEFT = 23,
        JOYSTICK_RIGHT_X_RIGHT = 24,
        JOYSTICK_RIGHT_Y_UP = 25,
        JOYSTICK_RIGHT_Y_DOWN = 26,
        JOYSTICK_THUMB_L = 27,
        JOYSTICK_THUMB_R = 28,
    };
    Q_ENUM(HandleControllerEventKey)

    // Either may be null: without a store nothing is loaded or saved; without
    // a controller no key reaches the listener but through its slots.
    explicit HandleControllerListener(std::shared_ptr<IKVStore> store = nullptr,
                                      std::shared_ptr<HandleController> controller = nullptr,
                                      QObject* parent = nullptr);

    Q_INVOKABLE int getEvents() const { return static_cast<int>(events_); }
    // Stores the JSON text (Base64) and installs it.
    Q_INVOKABLE void save(const QString& json);
    // Installs the stored map; returns its JSON text (empty without a store).
    Q_INVOKABLE QString load();

    // Replaces the key map from JSON text; text that is no JSON document
    // installs and stores the default map.
    void uploadMapping(const QString& json);
    void defaultMapping();

    // Event key -> event, in key order.
    const std::map<int, int>& keyMap() const { return keyMap_; }

public slots:
    HandleControllerEventKey convertEventKey(Telk::HandleController::HandleControllerKey key,
                                             Telk::HandleController::HandleControllerAction action, float value);
    void handleControllerEvent(Telk::HandleController::HandleControllerKey key,
                               Telk::HandleController::HandleControllerAction action, float value);

signals:
    void eventChanged(Telk::HandleControllerListener::HandleControllerEvent event,
                      Telk::HandleController::HandleControllerKey key,
                      Telk::HandleController::HandleControllerAction action, float value);

private:
    std::shared_ptr<IKVStore> store_;
    std::shared_ptr<HandleController> controller_;
    std::map<int, int> keyMap_;
    QList<int> activeEventKeys_;
    int events_ = 0;
};

}  // namespace Telk
