#pragma once

#include <chrono>
#include <functional>

namespace Telk {

// How long letting go of a mount waits for a controller that does not
// answer.
struct LetGoBound {
    // For the number of motions the let-go ends (each its own stop, or its
    // axis's return to tracking, over the link), counted from the moment
    // the first of its stops goes out, or from the let-go's start when it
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
