#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace velmoran {

/// A bytes field: a block with its length in front, whose elements read as 0 to 255.
using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// Bytes that do not hold the fields asked for, or a value that does not fit its field.
struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace wire {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept Integer = OneOf<T, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t>;

/// The lists that carry a count of their own. Any other list names its count with `list<Count>`.
template <class T>
concept CountedList = OneOf<T, std::vector<int16_t>, std::vector<int32_t>, std::vector<int64_t>, std::vector<bool>,
                            std::vector<std::string>>;

/// A `std::array` or `std::pair`: its elements follow one another without a count.
template <class T>
concept Tuple = requires { std::tuple_size<T>::value; };

/// Converts between integer widths, and throws rather than lose part of the value.
template <class To, class From>
To narrow(From value) {
    if (!std::in_range<To>(value)) throw WireError(std::to_string(value) + " does not fit its field");
    return static_cast<To>(value);
}

}  // namespace wire
}  // namespace velmoran
