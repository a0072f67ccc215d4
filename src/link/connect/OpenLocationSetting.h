#pragma once

#include <QObject>

namespace Telk {

// Opens the system's location-permission settings where a platform has
// them; here there is nothing to open. Given to QML as
// "inj_locationOpenSetting".
class OpenLocationSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable CONSTANT)
public:
    using QObject::QObject;

    bool enable() const { return true; }
    Q_INVOKABLE void open();
};

}  // namespace Telk
