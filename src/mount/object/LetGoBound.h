#pragma once

#include <chrono>
#include <functional>

namespace Telk {

// How long letting go of a mount waits for a controller that does not
// answer.
struct LetGoBound {
    // What the link carries for the let-go.
    struct Ends {
        // Each stop: its own, and each one already on its way as it began
        // (sent, or still waiting for its axis).
        int stops = 0;
        // Each other exchange: an axis's return to tracking after its stop,
        // the clearing of a trail the controller follows.
        int others = 0;
    };
    // For those ends, counted from the moment the first stop goes out after
    // the let-go began, or from its start when it has no stop to wait for.
    std::function<std::chrono::milliseconds(Ends ends)> forEnds;
    // The longest wait in all, from the let-go's start: a link held up
    // elsewhere never holds it longer.
    std::chrono::milliseconds longest{0};

    // The same wait whatever the let-go ends, from its start.
    static LetGoBound fixed(std::chrono::milliseconds wait)
    {
        return {[wait](Ends) { return wait; }, wait};
    }
};

}  // namespace Telk
