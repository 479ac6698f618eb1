#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "engine/label.h"
#include "ui/text.h"

namespace velmoran {

/// The lines of rich text as it wraps them, from the top.
inline std::vector<std::u32string> shownLines(const QText& text) {
    std::map<float, std::map<float, std::string>> shown;
    for (const Owned<Node>& child : text.children()) {
        if (const auto* words = dynamic_cast<const Label*>(child.get()))
            shown[-words->y()][words->x()] += words->getString();
    }
    std::vector<std::u32string> lines;
    for (const auto& [height, line] : shown) {
        std::string joined;
        for (const auto& [x, words] : line) joined += words;
        lines.push_back(decodeUtf8(joined));
    }
    return lines;
}

/// What a reader trips on where the lines wrap: a line that begins with a closing mark, or a last line that holds
/// one character alone. Empty where there is nothing.
inline std::string wrapFault(const std::vector<std::u32string>& lines) {
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty() && closesLine(lines[i].front())) return "a line begins with a closing mark";
    }
    if (lines.size() < 2) return {};
    const auto characters = std::ranges::count_if(lines.back(), [](char32_t c) { return !closesLine(c); });
    return characters > 1 ? std::string{} : "one character stands alone on the last line";
}

}  // namespace velmoran
