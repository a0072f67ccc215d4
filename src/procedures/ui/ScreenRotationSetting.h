#pragma once

#include <QObject>

namespace Telk {

// Locks the screen's rotation on devices that turn
// ("inj_screenRotationSetting"). Kept for this run only. A desktop window
// does not turn, so the setting is not offered here.
class ScreenRotationSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool settingAvailable READ settingAvailable CONSTANT)
    Q_PROPERTY(bool rotationLocked READ rotationLocked WRITE setRotationLocked NOTIFY valueChanged)
public:
    using QObject::QObject;

    bool settingAvailable() const { return false; }
    bool rotationLocked() const { return rotationLocked_; }
    // Announces every write, also of the current value, so that a page
    // that showed another state is set back.
    void setRotationLocked(bool locked)
    {
        rotationLocked_ = locked;
        emit valueChanged();
    }

signals:
    void valueChanged();

private:
    bool rotationLocked_ = false;
};

}  // namespace Telk
