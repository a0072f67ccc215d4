/*
 * Holds one immutable model behind a mutex. Readers copy the shared pointer under the lock,
 * writers swap in a freshly built snapshot, and no model is ever changed in place.
 */
#include "pointing/model/AlignmentModelHolder.h"

#include <stdexcept>

namespace Telk {

std::shared_ptr<const ALIGNMENT_DATA> AlignmentModelHolder::snapshot() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return model_;
}

ALIGNMENT_DATA AlignmentModelHolder::value() const
{
    // The copy is made from the snapshot after the lock is released, so a long read never holds
    // the writers back.
    const std::shared_ptr<const ALIGNMENT_DATA> m = snapshot();
    if (!m)
        throw std::logic_error("Read null Nullable");
    return *m;
}

void AlignmentModelHolder::set(const ALIGNMENT_DATA& ad)
{
    // The copy is built before the lock is taken, so the lock covers only the pointer assignment.
    auto next = std::make_shared<const ALIGNMENT_DATA>(ad);
    std::lock_guard<std::mutex> lock(mutex_);
    model_ = std::move(next);
}

void AlignmentModelHolder::reset()
{
    // old is declared before the lock guard and so is destroyed after it: the last reference to
    // the model is dropped outside the lock.
    std::shared_ptr<const ALIGNMENT_DATA> old;
    std::lock_guard<std::mutex> lock(mutex_);
    old.swap(model_);
}

}  // namespace Telk
