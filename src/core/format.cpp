/*
 * Fills a pattern in one pass from left to right: at each position either a placeholder takes the
 * next argument, or a character is copied. What an argument spells goes straight to the result and
 * is not scanned again, so a `%s` inside a filled-in text stays as it is. Arguments left over are
 * ignored.
 */
#include "core/format.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace velmoran {
namespace {

struct Placeholder {
    size_t length = 0;
    bool whole = false;
    size_t zeroPadding = 0;
};

std::optional<Placeholder> placeholderAt(std::string_view text) {
    if (text.starts_with("%d")) return Placeholder{2, true};
    if (text.starts_with("%s")) return Placeholder{2, false};
    // The length is tested first because text[2] and text[3] are read. `%02d` gives a padding of
    // 2; `%10d` is no placeholder and is copied.
    if (text.size() >= 4 && text.starts_with("%0") && text[2] >= '1' && text[2] <= '9' && text[3] == 'd') {
        return Placeholder{4, true, size_t(text[2] - '0')};
    }
    return std::nullopt;
}

std::string spell(const FormatArg& arg, Placeholder how) {
    if (const auto* text = std::get_if<std::string_view>(&arg.value)) return std::string(*text);
    if (const auto* number = std::get_if<int64_t>(&arg.value)) return fmt::format("{:0>{}}", *number, how.zeroPadding);
    const double real = std::get<double>(arg.value);
    // Adding zero turns -0 into 0.
    return how.whole ? fmt::format("{:0>{}.0f}", std::trunc(real) + 0.0, how.zeroPadding)
                     : fmt::format("{:.14g}", real);
}

}  // namespace

std::string formatList(FormatPattern filled, std::initializer_list<FormatArg> args) {
    std::string_view pattern = filled.text();
    std::string result;
    const auto* next = args.begin();
    while (!pattern.empty()) {
        if (const auto placeholder = placeholderAt(pattern); placeholder && next != args.end()) {
            result += spell(*next++, *placeholder);
            pattern.remove_prefix(placeholder->length);
        } else {
            result += pattern.front();
            // One `%` has been copied already, so both signs of a `%%` are passed over together.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace velmoran
