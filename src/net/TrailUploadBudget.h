#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

namespace Telk {

// The bytes of trail points that all uploads in progress may hold together:
// each upload is bounded on its own, but many clients uploading at once
// must not add up to more than a small machine can spare. An upload takes
// its share as its header declares its points and gives it back when it
// fails, or once the mount has its trail or its answer is dropped.
class TrailUploadBudget {
public:
    explicit TrailUploadBudget(std::size_t bytes);

    // One upload's share; empty when it could not be had. Given back when
    // destroyed or reset.
    class Share {
    public:
        Share() = default;
        Share(Share&& o) noexcept;
        Share& operator=(Share&& o) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { reset(); }
        explicit operator bool() const { return state_ != nullptr; }
        void reset();

    private:
        friend class TrailUploadBudget;
        struct State;
        Share(std::shared_ptr<State> state, std::size_t bytes) : state_(std::move(state)), bytes_(bytes) {}
        std::shared_ptr<State> state_;
        std::size_t bytes_ = 0;
    };

    // A share of `bytes`, or an empty one when the uploads in progress hold
    // so much already that these would pass the budget.
    Share take(std::size_t bytes);
    // What the uploads in progress hold now.
    std::size_t held() const;
    std::size_t bytes() const { return bytes_; }

private:
    const std::size_t bytes_;
    std::shared_ptr<Share::State> state_;
};

}  // namespace Telk
