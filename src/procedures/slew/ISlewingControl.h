#pragma once

#include <QObject>
#include <vector>

#include "core/threads/CallbackList.h"

namespace Telk {

// The slew pad's model ("inj_slewingControl"): eight direction buttons,
// numbered 0 right, 1 left, 2 up, 3 down, 4 up right, 5 down right, 6 up
// left, 7 down left, slewing the two axes by hand at one of ten speeds.
// `promptButton` marks, while the centring page asks for it, the axes whose
// last manual slew went negative: the object is best centred with a final
// positive move of each axis (right, up).
class ISlewingControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(int intRate READ intRate NOTIFY intRateChanged)
    Q_PROPERTY(std::vector<bool> promptButton READ promptButton NOTIFY promptButtonChanged_q)
    Q_PROPERTY(std::vector<bool> enButton READ enButton NOTIFY enButtonChanged)
public:
    using QObject::QObject;
    ~ISlewingControl() override = default;

    // Speed index 0 to 9.
    virtual int intRate() = 0;
    // Two entries, one per axis.
    virtual std::vector<bool> promptButton() = 0;
    // Eight entries: which buttons may be pressed now.
    virtual std::vector<bool> enButton() = 0;
    // Any thread.
    virtual void setEnablePromptButton(bool enable) = 0;
    Q_INVOKABLE virtual void incrementIntRate(bool add) = 0;
    // The state of all eight buttons, after every press and release.
    Q_INVOKABLE virtual void inputButtons(std::vector<bool> buttonDown) = 0;

    // Raised with promptButtonChanged_q, possibly on a mount thread.
    CallbackList<void()> promptButtonChanged;

signals:
    void intRateChanged();
    void promptButtonChanged_q();
    void enButtonChanged();
};

}  // namespace Telk
