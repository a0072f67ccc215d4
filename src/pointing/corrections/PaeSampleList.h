#pragma once

#include <vector>

#include "core/CallbackList.h"
#include "pointing/corrections/PaeSample.h"

namespace Telk {

// The correction samples shared by every correction algorithm, in insertion
// order. Only the listener list is guarded; writers must not overlap readers
// (the sync-sample manager and the algorithms run on the same thread chain).
class PaeSampleList {
public:
    // Called after every write or push_back, so algorithms can drop caches.
    CallbackList<void()> changed;

    const std::vector<PaeSample>& samples() const { return samples_; }

    // Replaces the whole sample set.
    void write(std::vector<PaeSample>&& samples);
    void push_back(PaeSample&& sample);

private:
    std::vector<PaeSample> samples_;
};

}  // namespace Telk
