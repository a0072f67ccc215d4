#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace Telk {

// The texts a page was opened with, kept as the function that made them, so
// that they can be made again after a change of language. The procedure
// that opened the page last owns its texts. Procedures open pages from
// their worker and Go-To threads as well, so it is guarded; the function
// runs outside the lock.
template <typename Texts>
class TextMaker {
public:
    using Make = std::function<Texts()>;

    // Keeps `make` and returns what it makes now.
    Texts set(Make make)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            make_ = make;
        }
        return make();
    }

    // The texts made again; nothing before the first set().
    std::optional<Texts> remake()
    {
        Make make;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            make = make_;
        }
        if (!make)
            return std::nullopt;
        return make();
    }

private:
    std::mutex mutex_;
    Make make_;
};

}  // namespace Telk
