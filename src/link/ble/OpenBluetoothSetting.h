#pragma once

#include <QObject>

namespace Telk {

// Tells QML whether Bluetooth is switched on and opens the system setting
// when it is not. On this platform the scan itself reports a missing or
// switched-off adapter, so it always reads as on.
class OpenBluetoothSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable CONSTANT)
public:
    using QObject::QObject;

    bool enable() const { return true; }
    Q_INVOKABLE void open() {}
};

}  // namespace Telk
