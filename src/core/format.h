#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace velmoran {

template <std::size_t Count>
class TablePattern;

/// A pattern that the program wrote itself: a literal, or an entry of its text table. Text from outside (a reply, a
/// file, what the player typed) cannot become one, so it can only ever be filled in.
class FormatPattern {
public:
    consteval FormatPattern(const char* literal) : text_(literal) {}

    constexpr std::string_view text() const { return text_; }
    constexpr bool empty() const { return text_.empty(); }

private:
    /// The table's entries are literals too, but are read at run time (an unwritten one reads as its key).
    template <std::size_t Count>
    friend class TablePattern;
    constexpr explicit FormatPattern(std::string_view entry, std::nullptr_t /*fromTable*/) : text_(entry) {}

    std::string_view text_;
};

/// A number or a text to put into a pattern.
struct FormatArg {
    std::variant<int64_t, double, std::string_view> value;

    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArg(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}
};

std::string formatList(FormatPattern pattern, std::initializer_list<FormatArg> args);

/// Fills a pattern's `%d` (also `%02d`) and `%s` in order; either takes a number or a text, and `%%` is a percent sign.
/// What is filled in is never read as a pattern, and a placeholder without a value stays as it is.
std::string format(FormatPattern pattern, const auto&... args) {
    return formatList(pattern, {FormatArg(args)...});
}

}  // namespace velmoran
