#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

#include "pointing/corrections/PaeSampleList.h"

namespace Telk {

// What a correction derives from one sample set (a grid, a spline fit):
// built once per set and then shared read-only by every caller, so the
// callers on the pages' and the task threads each work on one whole result.
// The first caller after a change builds it outside the lock; two callers
// may build at once, and the one of the newer set is kept. No caller waits
// for another's build.
template <class T>
class SampleDerived {
public:
    // build(const PaeSampleList::Snapshot&) -> std::shared_ptr<const T>;
    // current(const T&) tells whether a result built for this very sample
    // set still holds (e.g. for the parameters in force).
    template <class Build, class Current>
    std::shared_ptr<const T> get(const PaeSampleList& list, Build&& build, Current&& current) const
    {
        const std::shared_ptr<const PaeSampleList::Snapshot> snap = list.snapshot();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (value_ && version_ == snap->version && current(*value_))
                return value_;
        }
        std::shared_ptr<const T> fresh = build(*snap);
        std::lock_guard<std::mutex> lock(mutex_);
        if (!value_ || version_ <= snap->version) {
            value_ = fresh;
            version_ = snap->version;
        }
        return fresh;
    }

    template <class Build>
    std::shared_ptr<const T> get(const PaeSampleList& list, Build&& build) const
    {
        return get(list, std::forward<Build>(build), [](const T&) { return true; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::shared_ptr<const T> value_;
    mutable std::uint64_t version_ = 0;
};

}  // namespace Telk
