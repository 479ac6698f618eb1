#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace velmoran {

/// What a label is given to show: any text, or a whole number.
struct Words {
    std::string text;

    Words() = default;
    Words(const std::convertible_to<std::string_view> auto& words) : text(std::string_view(words)) {}
    Words(std::integral auto number) : text(std::to_string(number)) {}
};

}  // namespace velmoran
