#pragma once

// The pointing model's store, recording the thread of each export of the
// model (getTad): what the URL-scheme server hands a caller is read where
// the test can see it.
#include <mutex>
#include <thread>
#include <vector>

#include "pointing/store/AlignmentDataContainer.h"

namespace Telk::Test {

class ThreadRecordingAlignmentData : public AlignmentDataContainer {
public:
    using AlignmentDataContainer::AlignmentDataContainer;

    TransportAlignmentData getTad() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            exportedOn_.push_back(std::this_thread::get_id());
        }
        return AlignmentDataContainer::getTad();
    }

    // The threads of the exports so far, in order.
    std::vector<std::thread::id> exportedOn()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return exportedOn_;
    }

    void forgetExports()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        exportedOn_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::thread::id> exportedOn_;
};

}  // namespace Telk::Test
