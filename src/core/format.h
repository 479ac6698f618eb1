#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace velmoran {

/// A number or a text to put into a pattern.
struct FormatArg {
    std::variant<int64_t, double, std::string_view> value;

    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArg(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills a pattern's `%d` (also `%02d`) and `%s` in order; either takes a number or a text, and `%%` is a percent sign.
/// What is filled in is never read as a pattern, and a placeholder without a value stays as it is.
std::string format(std::string_view pattern, const auto&... args) {
    return formatList(pattern, {FormatArg(args)...});
}

}  // namespace velmoran
