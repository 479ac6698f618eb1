#pragma once

#include <string>
#include <string_view>

namespace velmoran {

/// The text with U+FFFD in place of whatever is not UTF-8.
std::string validUtf8(std::string_view text);

/// The code points of a text; invalid bytes are replaced as by `validUtf8`.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

/// The text cut to at most `maxBytes`, never inside a character.
std::string_view utf8Prefix(std::string_view text, size_t maxBytes);

/// Punctuation that closes what comes before it, and so never begins a line: it stays at the end of the last.
bool closesLine(char32_t codePoint);
/// Latin letters, digits and the decimal point, which read as one word, such as a number: no line ends within them.
bool isWordCharacter(char32_t codePoint);

}  // namespace velmoran
