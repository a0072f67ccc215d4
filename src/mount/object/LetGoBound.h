#pragma once

#include <chrono>
#include <functional>

namespace Telk {

// How long letting go of a mount waits for a controller that does not
// answer.
struct LetGoBound {
    // For the number of ends the link carries for the let-go (each stop,
    // its own or one already on its way as it began, and each axis's
    // return to tracking after its stop), counted from the moment the
    // first of its stops goes out, or from the let-go's start when it
    // sends none.
    std::function<std::chrono::milliseconds(int ends)> forEnds;
    // The longest wait in all, from the let-go's start: a link held up
    // elsewhere never holds it longer.
    std::chrono::milliseconds longest{0};

    // The same wait whatever the let-go ends, from its start.
    static LetGoBound fixed(std::chrono::milliseconds wait)
    {
        return {[wait](int) { return wait; }, wait};
    }
};

}  // namespace Telk
