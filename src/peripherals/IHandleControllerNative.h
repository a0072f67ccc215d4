#pragma once

#include <QList>
#include <QObject>

namespace Telk {

// The platform's source of game-controller element changes: per controller
// (player index) a key code and a value, as three kinds of event.
class IHandleControllerNative : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IHandleControllerNative() override = default;

    virtual QList<int> getHandleControllers() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    void triggerHandleDPadEvent(int id, int key, int value);
    void triggerHandleGamePadEvent(int id, int key, int value);
    void triggerHandleJoystickEvent(int id, int key, float value);
};

}  // namespace Telk
