/*
 * Owns the gamepad bridge, created with this object as its argument. Keeps the monitored player
 * indices without duplicates and re-emits each element change the bridge reports, unchanged, as
 * the matching trigger signal.
 */
#include "peripherals/HandleControllerNative.h"

#include "peripherals/SdlGamepadManager.h"

namespace Telk {

HandleControllerNative::HandleControllerNative(QObject* parent)
    : IHandleControllerNative(parent), bridge_(std::make_unique<SdlGamepadManager>(this))
{
}

HandleControllerNative::~HandleControllerNative() = default;

void HandleControllerNative::addHandleController(int index)
{
    // The contains check keeps each index in the list at most once.
    if (!controllers_.contains(index))
        controllers_.append(index);
}

void HandleControllerNative::removeHandleController(int index) { controllers_.removeOne(index); }

void HandleControllerNative::handleDPadEvent(int id, int key, int value) { emit triggerHandleDPadEvent(id, key, value); }

void HandleControllerNative::handleGamePadEvent(int id, int key, int value)
{
    emit triggerHandleGamePadEvent(id, key, value);
}

void HandleControllerNative::handleJoystickEvent(int id, int key, float value)
{
    emit triggerHandleJoystickEvent(id, key, value);
}

}  // namespace Telk
