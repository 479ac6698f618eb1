#pragma once

#include "core/color.h"

namespace velmoran {

inline constexpr Color COLOR_WHITE{255, 255, 255};
inline constexpr Color COLOR_GREEN{112, 233, 112};
inline constexpr Color COLOR_BLUE{111, 187, 249};
inline constexpr Color COLOR_PURPLE{199, 63, 255};
inline constexpr Color COLOR_RED{253, 77, 79};
inline constexpr Color COLOR_ORANGE{255, 168, 0};
inline constexpr Color COLOR_YELLOW{255, 255, 0};
inline constexpr Color COLOR_GRAY{118, 122, 110};
inline constexpr Color COLOR_YELLOWY{255, 255, 124};
inline constexpr Color COLOR_GOLD{251, 191, 11};
inline constexpr Color COLOR_BRIGHTBLUE{0, 252, 252};

/// Title text and its outline.
inline constexpr Color COLOR_TITLE{254, 255, 170};
inline constexpr Color COLOR_TITLE_BG{111, 0, 0};
/// The outline of button, title and battle texts.
inline constexpr Color CLR_EDGE{0, 0, 0};
/// Darkens what lies behind a dialog.
inline constexpr Color COLOR_MASK{0, 0, 0, 128};

// Chat channels.
inline constexpr Color COLOR_SYSTEMCHAT{255, 242, 27};
inline constexpr Color COLOR_GANGCHAT{51, 255, 56};
inline constexpr Color COLOR_WORDCHAT{168, 159, 237};
inline constexpr Color COLOR_WORDSCHAT{255, 131, 245};

// Qualities of items and companions; `Util` picks them by number.
inline constexpr Color CLR_ITEM_GRAY{118, 122, 110};
inline constexpr Color CLR_ITEM_WHITE{255, 254, 227};
inline constexpr Color CLR_ITEM_GREEN{112, 233, 112};
inline constexpr Color CLR_ITEM_BLUE{34, 221, 255};
inline constexpr Color CLR_ITEM_PURPLE{255, 82, 207};
inline constexpr Color CLR_ITEM_ORANGE{253, 182, 33};
inline constexpr Color CLR_ITEM_RED{253, 77, 79};

// The rich-text tags of the item qualities, in shades of their own.
inline constexpr const char* STR_CLR_ITEM_GRAY = "<c767a6e>";
inline constexpr const char* STR_CLR_ITEM_WHITE = "<cffffff>";
inline constexpr const char* STR_CLR_ITEM_GREEN = "<c70e970>";
inline constexpr const char* STR_CLR_ITEM_BLUE = "<c6fbbf9>";
inline constexpr const char* STR_CLR_ITEM_PURPLE = "<cc73fff>";
inline constexpr const char* STR_CLR_ITEM_ORANGE = "<cffa800>";

}  // namespace velmoran
