#pragma once

#include <memory>
#include <mutex>

#include "pointing/model/ALIGNMENT_DATA.h"

namespace Telk {

// The one pointing model in force, shared by the current-alignment store,
// which replaces it (from the pages, the server thread, the auto-alignment
// task, a procedure's worker), and the transforms, which read it on any
// thread. Every model is an immutable snapshot replaced as a whole under a
// short lock: a reader keeps the snapshot it took for all of its work and
// never sees part of one model and part of the next.
class AlignmentModelHolder {
public:
    AlignmentModelHolder() = default;

    // The model in force; null while there is none.
    std::shared_ptr<const ALIGNMENT_DATA> snapshot() const;
    bool hasValue() const { return snapshot() != nullptr; }
    // A copy of the model in force; std::logic_error "Read null Nullable"
    // while there is none.
    ALIGNMENT_DATA value() const;

    void set(const ALIGNMENT_DATA& ad);
    void reset();

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const ALIGNMENT_DATA> model_;
};

}  // namespace Telk
