/*
 * Converts between UTF-8 and code points, cuts text at character borders and sorts characters for
 * line breaking.
 */
#include "core/utf8.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace velmoran {

std::string validUtf8(std::string_view text) {
    std::string result;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

std::u32string decodeUtf8(std::string_view text) {
    // The unchecked decoder relies on well-formed input, so the text is repaired before it is
    // decoded.
    const std::string valid = validUtf8(text);
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string result;
    utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(result));
    return result;
}

std::string_view utf8Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // `text[end]` exists because the text is longer than `maxBytes`. Stepping back over
    // continuation bytes (10xxxxxx) puts the cut before a lead byte: one character of three bytes
    // cut to 2 goes from 2 to 1 to 0 and leaves nothing.
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

bool closesLine(char32_t codePoint) {
    static constexpr std::u32string_view kClosing = U"，。、；：？！…—）》」』”’〉】,.;:?!)]}%";
    return kClosing.find(codePoint) != std::u32string_view::npos;
}

bool isWordCharacter(char32_t codePoint) {
    // The full stop is also in `kClosing`, so both functions hold for it.
    return (codePoint >= U'0' && codePoint <= U'9') || (codePoint >= U'a' && codePoint <= U'z') ||
           (codePoint >= U'A' && codePoint <= U'Z') || codePoint == U'.';
}

}  // namespace velmoran
