#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"

// The markup of rich text. Other players write it too, so nothing in it is an error: what is broken is not shown.
//
//   <cffa800>text</c>                    a colour, as RRGGBB
//   <iQUALITY:0:ITEM:ICON>name</i>       an item link; with f, a fate link
//   <sQUALITY:0:ICON>name</s>            a fortune sign
//   <b>7</b>                             an emoticon
//   ,,                                   a rule of dashes on its own line
namespace velmoran {

/// What a link in rich text points at.
struct TextLink {
    enum class Kind { Item, Fate };

    Kind kind = Kind::Item;
    int64_t id = 0;

    bool operator==(const TextLink&) const = default;
};

/// One stretch of rich text.
struct TextRun {
    enum class Kind { Words, Break, Icon, Emoticon };

    Kind kind = Kind::Words;
    /// The words, or the picture's file.
    std::string text;
    /// Without one, words take the colour of their box.
    std::optional<Color> color;
    std::optional<TextLink> link;

    bool operator==(const TextRun&) const = default;
};

/// With `convertBlue`, the colour written "ffff" is yellow.
std::vector<TextRun> parseMarkup(std::string_view markup, bool convertBlue = false);

/// The pieces between separators, and with `keep` the separators too. Of empty pieces only the last is given.
std::vector<std::string> splitString(std::string_view text, std::string_view separator, bool keep = false);

/// The text without white space at either end.
std::string trim(std::string_view text);

}  // namespace velmoran
