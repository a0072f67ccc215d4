#pragma once

#include <QObject>

namespace Telk {

// The user's interface settings ("inj_uiSetting"): the room under the slew
// pad, vibration feedback and keeping the screen on.
class IUISetting : public QObject {
    Q_OBJECT
    // Reads the padding in pixels; a write takes the slider position
    // (0 to 20) and stores the pixels it stands for.
    Q_PROPERTY(int footerPadding READ footerPadding WRITE setFooterPadding NOTIFY settingsChanged)
    Q_PROPERTY(bool feedbackUtil READ feedbackUtil WRITE setFeedbackUtil NOTIFY settingsChanged)
    Q_PROPERTY(bool keepScreenOn READ keepScreenOn WRITE setKeepScreenOn NOTIFY settingsChanged)
public:
    explicit IUISetting(QObject* parent = nullptr) : QObject(parent) {}
    ~IUISetting() override = default;

    virtual int footerPadding() = 0;
    virtual void setFooterPadding(int sliderValue) = 0;
    virtual bool feedbackUtil() = 0;
    virtual void setFeedbackUtil(bool on) = 0;
    virtual bool keepScreenOn() = 0;
    virtual void setKeepScreenOn(bool on) = 0;
    // A short haptic tick (every slew-pad press) and an alert, where the
    // device has haptics and the user wants them.
    Q_INVOKABLE virtual void platformFeedback() = 0;
    Q_INVOKABLE virtual void platformAlert() = 0;
    // The slider position for a stored padding in pixels.
    Q_INVOKABLE virtual double padding_PxToEx(double px) = 0;

signals:
    void settingsChanged();
};

}  // namespace Telk
