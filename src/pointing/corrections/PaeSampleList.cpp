/*
 * Holds the current sample set as an immutable shared snapshot and replaces it whole on each
 * change. Both writers bump the version under the mutex that snapshot() takes.
 */
#include "pointing/corrections/PaeSampleList.h"

namespace Telk {

// Starts empty at version 0, so current_ is never null.
PaeSampleList::PaeSampleList() : current_(std::make_shared<const Snapshot>()) {}

std::shared_ptr<const PaeSampleList::Snapshot> PaeSampleList::snapshot() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return current_;
}

void PaeSampleList::write(std::vector<PaeSample>&& samples)
{
    // Built outside the lock; only the version and the swap need it.
    auto next = std::make_shared<Snapshot>();
    next->samples = std::move(samples);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        next->version = current_->version + 1;
        current_ = std::move(next);
    }
}

void PaeSampleList::push_back(PaeSample&& sample)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto next = std::make_shared<Snapshot>();
        next->version = current_->version + 1;
        next->samples.reserve(current_->samples.size() + 1);
        next->samples = current_->samples;
        next->samples.push_back(std::move(sample));
        current_ = std::move(next);
    }
}

}  // namespace Telk
