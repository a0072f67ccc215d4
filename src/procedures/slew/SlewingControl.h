#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "procedures/slew/ISlewingControl.h"

namespace Telk {

class IMountConnection;

// Turns the slew pad's buttons into manual axis slews. Only combinations
// that make sense are allowed: once a button is held, only its neighbours
// on the pad stay enabled, so the two directions of one axis are never
// asked for together. QML thread; the mount's changes reach it through the
// connection's relayed signals.
class SlewingControl : public ISlewingControl {
    Q_OBJECT
public:
    explicit SlewingControl(std::shared_ptr<IMountConnection> mountConnection);
    ~SlewingControl() override;

    int intRate() override;
    std::vector<bool> promptButton() override;
    std::vector<bool> enButton() override;
    void setEnablePromptButton(bool enable) override;
    void incrementIntRate(bool add) override;
    void inputButtons(std::vector<bool> buttonDown) override;

private:
    // Sets enButton_ for the buttons held down.
    void decideButton(const std::vector<bool>& buttonDown);
    // A new mount, or its manual-slew direction changed.
    void raisePromptButtonChanged();

    std::shared_ptr<IMountConnection> mountConnection_;
    int intRate_ = 5;
    std::atomic<bool> enablePromptButton_{false};
    std::vector<bool> enButton_ = std::vector<bool>(8, true);
};

}  // namespace Telk
