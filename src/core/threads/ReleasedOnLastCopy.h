#pragma once

#include <memory>
#include <utility>

namespace Telk {

// A reference to the object to hand out: its copies may be held and let go
// on any thread, and once the last of them goes, the reference it was made
// from is passed to release (which decides where it is let go). Nothing is
// passed on while any copy remains.
template <class T, class Release>
std::shared_ptr<T> releasedOnLastCopy(std::shared_ptr<T> object, Release release)
{
    if (!object)
        return nullptr;
    T* const raw = object.get();
    return std::shared_ptr<T>(raw, [object = std::move(object), release = std::move(release)](T*) mutable {
        release(std::move(object));
    });
}

}  // namespace Telk
