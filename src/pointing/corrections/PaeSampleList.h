#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "pointing/corrections/PaeSample.h"

namespace Telk {

// The correction samples shared by every correction algorithm, in insertion
// order. The sync manager rewrites them while the corrections are read on
// the pages' and the mount's task threads: each sample set is an immutable
// snapshot, replaced as a whole under a short lock, so a reader that holds
// one works on one whole set however the list changes meanwhile.
class PaeSampleList {
public:
    struct Snapshot {
        // Counts the changes; a later set has a larger version.
        std::uint64_t version = 0;
        std::vector<PaeSample> samples;
    };

    PaeSampleList();

    std::shared_ptr<const Snapshot> snapshot() const;
    // A copy of the current set.
    std::vector<PaeSample> samples() const { return snapshot()->samples; }

    // Replaces the whole sample set.
    void write(std::vector<PaeSample>&& samples);
    void push_back(PaeSample&& sample);

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Snapshot> current_;
};

}  // namespace Telk
