#include "core/threads/ScopedJointCancellable.h"

#include <algorithm>

namespace Telk {

namespace {

// Cancelled when either token is; `first` may be absent.
class EitherCancellable : public ICancellable {
public:
    EitherCancellable(std::shared_ptr<ICancellable> first, std::shared_ptr<ICancellable> second)
        : first_(std::move(first)), second_(std::move(second))
    {
    }

    bool isCancelled() override { return (first_ && first_->isCancelled()) || second_->isCancelled(); }

    bool sleepAwaitCancel(unsigned long ms) override
    {
        if (!first_)
            return second_->sleepAwaitCancel(ms);
        // Each token wakes only its own sleepers: sleep on the first in
        // short slices and look at the second between them.
        constexpr unsigned long kSliceMs = 10;
        for (unsigned long left = ms; left > 0;) {
            if (second_->isCancelled())
                return true;
            const unsigned long slice = std::min(left, kSliceMs);
            if (first_->sleepAwaitCancel(slice))
                return true;
            left -= slice;
        }
        return isCancelled();
    }

private:
    const std::shared_ptr<ICancellable> first_;
    const std::shared_ptr<ICancellable> second_;
};

}  // namespace

ScopedJointCancellable::ScopedJointCancellable(ITCCancellable& threadTokens, ICancellableThreadContext& threadContext,
                                               std::shared_ptr<ICancellable> joined)
    : threadContext_(threadContext), previous_(threadTokens.getICancellable())
{
    threadContext_.setCancellable(std::make_shared<EitherCancellable>(previous_, std::move(joined)));
}

ScopedJointCancellable::~ScopedJointCancellable() { threadContext_.setCancellable(previous_); }

}  // namespace Telk
