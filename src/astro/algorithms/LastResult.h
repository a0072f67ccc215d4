#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace Telk {

// The result of the last call of a function of its double arguments alone,
// kept for a next call with the same arguments (compared bit for bit).
// What depends on the time alone (the Sun's place, the sidereal time) is
// then computed once when many objects are placed for one moment, with the
// same results as computing it for each. One per function and thread
// (declare it thread_local).
template <typename Result, std::size_t N>
class LastResult {
public:
    template <typename Compute>
    Result get(const std::array<double, N>& args, Compute compute)
    {
        if (valid_ && std::memcmp(args.data(), args_.data(), sizeof(double) * N) == 0)
            return result_;
        // Stored only once computed: a computation that throws leaves no
        // result behind.
        const Result result = compute();
        args_ = args;
        result_ = result;
        valid_ = true;
        return result;
    }

private:
    bool valid_ = false;
    std::array<double, N> args_ {};
    Result result_ {};
};

}  // namespace Telk
