/*
 * Wraps std::optional so that value() on an empty one throws std::logic_error("Read null
 * Nullable"), turning an unchecked read into a loud failure. isNull, hasValue and the bool test
 * allow checking first.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

namespace Telk {

// An optional value; reading an empty one is a logic error.
template <typename T>
class Nullable {
public:
    Nullable() = default;
    Nullable(const T& v) : v_(v) {}  // NOLINT: implicit like std::optional
    Nullable(T&& v) : v_(std::move(v)) {}  // NOLINT

    bool isNull() const { return !v_.has_value(); }
    bool hasValue() const { return v_.has_value(); }
    explicit operator bool() const { return v_.has_value(); }

    const T& value() const
    {
        if (!v_)
            throw std::logic_error("Read null Nullable");
        return *v_;
    }
    T& value()
    {
        if (!v_)
            throw std::logic_error("Read null Nullable");
        return *v_;
    }
    // Returns a copy: the held value, or the fallback when empty.
    T valueOr(const T& fallback) const { return v_ ? *v_ : fallback; }
    void set(const T& v) { v_ = v; }
    void reset() { v_.reset(); }

    // Two empty values are equal; an empty value never equals a set one.
    bool operator==(const Nullable& o) const { return v_ == o.v_; }
    bool operator!=(const Nullable& o) const { return v_ != o.v_; }

private:
    std::optional<T> v_;
};

}  // namespace Telk
