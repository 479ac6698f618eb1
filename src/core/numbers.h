#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

// Numbers read from text that comes from outside: a file, a flag, a reply or what the player typed.

namespace velmoran {

/// The whole number that all of `text` spells, in `base`; none for anything more or less, and for one out of range.
template <std::integral T>
std::optional<T> numberIn(std::string_view text, int base = 10) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

/// The decimal that all of `text` spells. "nan" and "inf" are none, since nothing that is measured can be either.
template <std::floating_point T>
std::optional<T> numberIn(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace velmoran
