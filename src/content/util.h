#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/colors.h"

/// Quality colours and the text rules that many screens share.
namespace velmoran::Util {

/// The colour of an item's quality, 0 (gray) to 5 (orange). Any other quality is gray.
Color getQualityColor(int quality);

/// The colour of a companion's quality, 0 (white) to 5 (red). Any other quality is white.
Color getCompNameQualityColor(int quality);

/// The rich-text tag that opens a run in the colour of an item's quality.
std::string getQualityColorForString(int quality);

/// The text as rich text in the colour of an item's quality.
std::string getColorString(int quality, std::string_view text);

/// The text's UTF-8 characters. Malformed bytes are kept: a stray one stands alone and a cut character ends the list.
std::vector<std::string> getUtfChars(std::string_view text);

/// The display width, by which names and inputs are limited: a character of one byte counts 1, any other 2.
int getStringLength(std::string_view text);

/// The longest leading part whose display width is within the limit.
std::string getCutString(std::string_view text, int widthLimit);

/// Whether each of `wanted` occurs somewhere in the text.
bool hasChars(std::string_view text, const std::vector<std::string>& wanted);

/// The value of a hexadecimal digit; 0 for any other character.
int getNum(char digit);

/// The gem kind (1 to 6) of an item id, or -1 when the item is no gem.
int changekindForSynGemInBag(int itemId);

}  // namespace velmoran::Util
