/*
 * Turns a native controller source's signals into key state and Qt signals. The constructor
 * registers the metatypes and connects the source's three trigger signals to the handle...Event
 * slots before starting it. The destructor stops the source and drops the connections. D-pad and
 * button values become UP/DOWN actions for triggerDownKeys, which keeps downKeys_ free of
 * duplicates and emits only on a real change. Stick values pass through as UP, carrying the
 * deflection.
 */
#include "peripherals/HandleController.h"

#include <QMetaType>

#include "peripherals/HandleControllerNative.h"

namespace Telk {

// Delegates with a freshly made HandleControllerNative as the source.
HandleController::HandleController(QObject* parent)
    : HandleController(std::make_shared<HandleControllerNative>(), parent)
{
}

HandleController::HandleController(std::shared_ptr<IHandleControllerNative> native, QObject* parent)
    : QObject(parent), native_(std::move(native))
{
    // Registering these lets queued connections and QML carry the enums and the key list.
    qRegisterMetaType<HandleController::HandleControllerKey>("HandleController::HandleControllerKey");
    qRegisterMetaType<QList<HandleController::HandleControllerKey>>("QList<HandleControllerKey>");
    qRegisterMetaType<HandleController::HandleControllerAction>("HandleController::HandleControllerAction");
    // With a null source nothing is connected or started; the destructor checks the same
    // condition.
    if (!native_)
        return;
    connections_ << connect(native_.get(), &IHandleControllerNative::triggerHandleDPadEvent, this,
                            [this](int id, int key, int value) { handleDPadEvent(id, key, value); });
    connections_ << connect(native_.get(), &IHandleControllerNative::triggerHandleGamePadEvent, this,
                            &HandleController::handleGamePadEvent);
    connections_ << connect(native_.get(), &IHandleControllerNative::triggerHandleJoystickEvent, this,
                            &HandleController::handleJoystickEvent);
    native_->start();
}

HandleController::~HandleController()
{
    if (!native_)
        return;
    native_->stop();
    // native_ is shared and may outlive this object, so the connections are cut here rather than
    // left to QObject destruction.
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
}

void HandleController::handleDPadEvent(int, int key, double value)
{
    // The value is truncated to an int first: 1.0 gives DOWN and 0.9 gives 0, which is UP. Any
    // value other than 0 or 1 matches neither branch in triggerDownKeys and is ignored.
    triggerDownKeys(static_cast<HandleControllerKey>(key), static_cast<HandleControllerAction>(static_cast<int>(value)));
}

void HandleController::handleGamePadEvent(int, int key, int value)
{
    triggerDownKeys(static_cast<HandleControllerKey>(key), static_cast<HandleControllerAction>(value));
}

void HandleController::handleJoystickEvent(int, int key, float value)
{
    triggerJosytickKeys(static_cast<HandleControllerKey>(key), value);
}

void HandleController::triggerJosytickKeys(HandleControllerKey key, float value)
{
    // downKeys_ is left untouched; the raw deflection goes out as the value.
    emit handleControllerChanged(key, HandleControllerAction::UP, value);
    emit downKeysChanged();
}

void HandleController::triggerDownKeys(HandleControllerKey key, HandleControllerAction action)
{
    if (action == HandleControllerAction::UP) {
        // Releasing a key that is not held emits nothing.
        if (!downKeys_.removeOne(key))
            return;
        emit handleControllerChanged(key, HandleControllerAction::UP, 0.0f);
        emit downKeysChanged();
    } else if (action == HandleControllerAction::DOWN) {
        // A repeated DOWN for a held key emits nothing, so each key appears in downKeys_ at most
        // once.
        if (downKeys_.contains(key))
            return;
        downKeys_.append(key);
        emit handleControllerChanged(key, HandleControllerAction::DOWN, 1.0f);
        emit downKeysChanged();
    }
}

}  // namespace Telk
