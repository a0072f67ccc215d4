#include "procedures/slew/SlewingControl.h"


#include "link/protocol/AxisMotionConstants.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

namespace {

// A shorter state than eight entries reads as the rest released.
bool down(const std::vector<bool>& buttonDown, int button)
{
    return static_cast<std::size_t>(button) < buttonDown.size() && buttonDown[static_cast<std::size_t>(button)];
}

bool anyDown(const std::vector<bool>& buttonDown, const std::vector<int>& buttons)
{
    for (int b : buttons) {
        if (down(buttonDown, b))
            return true;
    }
    return false;
}

// +1, -1, or 0 when neither or both directions are asked for.
int direction(bool positive, bool negative)
{
    if (positive == negative)
        return 0;
    return positive ? 1 : -1;
}

struct Rule {
    std::vector<int> whenAnyDown;
    std::vector<int> orAllDown;
    std::vector<int> enabled;
};

// The first rule whose condition holds decides; with nothing held, all are
// enabled. Diagonals first, then the single directions.
const Rule kRules[] = {
    {{6}, {1, 2}, {1, 2, 6}},
    {{4}, {0, 2}, {0, 2, 4}},
    {{7}, {1, 3}, {1, 3, 7}},
    {{5}, {0, 3}, {0, 3, 5}},
    {{0}, {}, {0, 2, 3, 4, 5}},
    {{1}, {}, {1, 2, 3, 6, 7}},
    {{2}, {}, {0, 1, 2, 4, 6}},
    {{3}, {}, {0, 1, 3, 5, 7}},
};

bool allDown(const std::vector<bool>& buttonDown, const std::vector<int>& buttons)
{
    if (buttons.empty())
        return false;
    for (int b : buttons) {
        if (!down(buttonDown, b))
            return false;
    }
    return true;
}

}  // namespace

SlewingControl::SlewingControl(std::shared_ptr<IMountConnection> mountConnection)
    : mountConnection_(std::move(mountConnection))
{
    connect(mountConnection_.get(), &IMountConnection::mountChanged_q, this,
            &SlewingControl::raisePromptButtonChanged);
    connect(mountConnection_.get(), &IMountConnection::slewDirectionChanged, this,
            &SlewingControl::raisePromptButtonChanged);
}

SlewingControl::~SlewingControl() = default;

void SlewingControl::raisePromptButtonChanged()
{
    promptButtonChanged();
    emit promptButtonChanged_q();
}

int SlewingControl::intRate()
{
    return intRate_;
}

std::vector<bool> SlewingControl::promptButton()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount || !enablePromptButton_.load())
        return {false, false};
    return {!mount->lastSlewDirectionPositive(AXIS1), !mount->lastSlewDirectionPositive(AXIS2)};
}

std::vector<bool> SlewingControl::enButton()
{
    return enButton_;
}

void SlewingControl::setEnablePromptButton(bool enable)
{
    enablePromptButton_.store(enable);
    raisePromptButtonChanged();
}

void SlewingControl::incrementIntRate(bool add)
{
    const int before = intRate_;
    if (add) {
        if (intRate_ < 9)
            ++intRate_;
    } else if (intRate_ >= 1) {
        --intRate_;
    }
    if (intRate_ != before)
        emit intRateChanged();
}

void SlewingControl::decideButton(const std::vector<bool>& buttonDown)
{
    for (const Rule& rule : kRules) {
        if (anyDown(buttonDown, rule.whenAnyDown) || allDown(buttonDown, rule.orAllDown)) {
            enButton_.assign(8, false);
            for (int b : rule.enabled)
                enButton_[static_cast<std::size_t>(b)] = true;
            return;
        }
    }
    enButton_.assign(8, true);
}

void SlewingControl::inputButtons(std::vector<bool> buttonDown)
{
    // What may be pressed follows what is held now, with or without a
    // mount: a let-go that comes while none is connected (the pad lets go
    // of every input as a Disconnect disables it) frees the directions the
    // held ones ruled out, or they would stay disabled once one connects.
    decideButton(buttonDown);
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount) {
        emit enButtonChanged();
        return;
    }
    const double speed = AxisMotion::kSiderealRateRps * AxisMotion::kManualRateMultiplier[intRate_];
    const int dir1 = direction(anyDown(buttonDown, {0, 4, 5}), anyDown(buttonDown, {1, 6, 7}));
    if (dir1 != mount->manualSlewDirection(AXIS1))
        mount->slewAxisAsync(AXIS1, dir1 * speed);
    const int dir2 = direction(anyDown(buttonDown, {2, 4, 6}), anyDown(buttonDown, {3, 5, 7}));
    if (dir2 != mount->manualSlewDirection(AXIS2))
        mount->slewAxisAsync(AXIS2, dir2 * speed);
    emit enButtonChanged();
}

}  // namespace Telk
