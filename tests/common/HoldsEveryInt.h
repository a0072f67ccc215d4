#pragma once

#include <type_traits>
#include <utility>

namespace Telk::Test {

// Whether every int is a value of the enumeration: only so for one with a
// fixed underlying type (it alone can be list-initialised from an int);
// otherwise an int outside its few values is undefined behaviour. QML
// hands an enumeration property whatever int it holds.
template <typename E, typename = void>
struct HoldsEveryInt : std::false_type {};
template <typename E>
struct HoldsEveryInt<E, std::void_t<decltype(E{std::declval<int>()})>> : std::true_type {};

}  // namespace Telk::Test
