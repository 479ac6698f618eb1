#include "content/util.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace velmoran::Util {
namespace {

constexpr std::array CLR_ITEM{CLR_ITEM_GRAY, CLR_ITEM_WHITE,  CLR_ITEM_GREEN,
                              CLR_ITEM_BLUE, CLR_ITEM_PURPLE, CLR_ITEM_ORANGE};
constexpr std::array CLR_COMP_NAME{CLR_ITEM_WHITE,  CLR_ITEM_GREEN,  CLR_ITEM_BLUE,
                                   CLR_ITEM_PURPLE, CLR_ITEM_ORANGE, CLR_ITEM_RED};
constexpr std::array STR_CLR_ITEM{STR_CLR_ITEM_GRAY, STR_CLR_ITEM_WHITE,  STR_CLR_ITEM_GREEN,
                                  STR_CLR_ITEM_BLUE, STR_CLR_ITEM_PURPLE, STR_CLR_ITEM_ORANGE};

constexpr int kLongestCharacter = 6;

constexpr int kFirstGemId = 642;
constexpr int kGemKinds = 6;
constexpr int kGemsPerKind = 10;

auto byQuality(const auto& table, int quality) {
    const bool known = quality >= 0 && std::cmp_less(quality, table.size());
    return table[known ? static_cast<std::size_t>(quality) : 0];
}

/// Removes the first character from a text that is not empty, and returns it.
std::string_view takeCharacter(std::string_view& text) {
    const int length = std::clamp(std::countl_one(static_cast<unsigned char>(text.front())), 1, kLongestCharacter);
    const std::string_view character = text.substr(0, static_cast<std::size_t>(length));
    text.remove_prefix(character.size());
    return character;
}

int widthOf(std::string_view character) {
    return character.size() > 1 ? 2 : 1;
}

}  // namespace

Color getQualityColor(int quality) {
    return byQuality(CLR_ITEM, quality);
}

Color getCompNameQualityColor(int quality) {
    return byQuality(CLR_COMP_NAME, quality);
}

std::string getQualityColorForString(int quality) {
    return byQuality(STR_CLR_ITEM, quality);
}

std::string getColorString(int quality, std::string_view text) {
    return getQualityColorForString(quality).append(text).append("</c>");
}

std::vector<std::string> getUtfChars(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) characters.emplace_back(takeCharacter(text));
    return characters;
}

int getStringLength(std::string_view text) {
    int width = 0;
    while (!text.empty()) width += widthOf(takeCharacter(text));
    return width;
}

std::string getCutString(std::string_view text, int widthLimit) {
    std::string kept;
    int width = 0;
    while (!text.empty()) {
        const std::string_view character = takeCharacter(text);
        width += widthOf(character);
        if (width > widthLimit) break;
        kept += character;
    }
    return kept;
}

bool hasChars(std::string_view text, const std::vector<std::string>& wanted) {
    return std::ranges::all_of(wanted, [text](const auto& part) { return text.find(part) != std::string_view::npos; });
}

int getNum(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return 0;
}

int changekindForSynGemInBag(int itemId) {
    if (itemId < kFirstGemId || itemId >= kFirstGemId + kGemKinds * kGemsPerKind) return -1;
    return (itemId - kFirstGemId) / kGemsPerKind + 1;
}

}  // namespace velmoran::Util
