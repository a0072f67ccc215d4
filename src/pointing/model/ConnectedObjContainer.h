#pragma once

#include <memory>

namespace Telk {

// Holder of the object of the connected mount (its axis object, its
// device): empty while no mount is connected. The connection sets and clears
// it; readers on other threads take a copy of the pointer, so an object they
// hold stays alive through a disconnect.
template <typename T>
class ConnectedObjContainer {
public:
    std::shared_ptr<T> get() const { return std::atomic_load(&obj_); }
    void set(std::shared_ptr<T> obj) { std::atomic_store(&obj_, std::move(obj)); }
    void clear() { set(nullptr); }

private:
    std::shared_ptr<T> obj_;
};

}  // namespace Telk
