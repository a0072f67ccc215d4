#include "net/TrailUploadBudget.h"

#include <utility>

namespace Telk {

// Shared with the shares, which may outlive the server that made them (a
// client's upload is dropped with the client, on the network thread).
struct TrailUploadBudget::Share::State {
    std::mutex mutex;
    std::size_t held = 0;
};

TrailUploadBudget::TrailUploadBudget(std::size_t bytes)
    : bytes_(bytes), state_(std::make_shared<Share::State>())
{
}

TrailUploadBudget::Share TrailUploadBudget::take(std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (bytes > bytes_ || state_->held > bytes_ - bytes)
        return Share();
    state_->held += bytes;
    return Share(state_, bytes);
}

std::size_t TrailUploadBudget::held() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->held;
}

TrailUploadBudget::Share::Share(Share&& o) noexcept
    : state_(std::exchange(o.state_, nullptr)), bytes_(std::exchange(o.bytes_, 0))
{
}

TrailUploadBudget::Share& TrailUploadBudget::Share::operator=(Share&& o) noexcept
{
    if (this != &o) {
        reset();
        state_ = std::exchange(o.state_, nullptr);
        bytes_ = std::exchange(o.bytes_, 0);
    }
    return *this;
}

void TrailUploadBudget::Share::reset()
{
    if (!state_)
        return;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->held -= bytes_;
    }
    state_.reset();
    bytes_ = 0;
}

}  // namespace Telk
