/*
 * Cuts a history line into plain and coloured runs by moving one string view forward. Each helper
 * takes its piece off the front of that view, so the calls must follow the order of the format,
 * and the first piece that is missing ends the parse with nothing. The runs are copied into
 * strings, so the result does not depend on the caller's text.
 */
#include "features/modes/fortune/fortune_history.h"

#include "core/numbers.h"

namespace velmoran {
namespace {

/// "<" and a letter before the six digits, ">" after them.
constexpr size_t kTagLength = 9;

/// Reads the colour tag at which `text` stands, and moves past it.
std::optional<Color> takeTag(std::string_view& text) {
    const auto tagged = getExplainColor(text);
    if (!tagged) return std::nullopt;
    // The view moves only once the tag has been read in full.
    text = tagged->first;
    return tagged->second;
}

/// The text up to the next "<", and moves to it; nothing when there is none.
std::optional<std::string> takeUntilTag(std::string_view& text) {
    const size_t open = text.find('<');
    if (open == std::string_view::npos) return std::nullopt;
    // A "<" at the very front gives an empty run, which is valid and differs from nothing.
    std::string before(text.substr(0, open));
    text.remove_prefix(open);
    return before;
}

/// Passes a closing tag, from "<" to the next ">".
bool skipClosing(std::string_view& text) {
    const size_t close = text.find('>');
    // The tag's name is not checked: "</c>" and "</x>" both pass.
    if (text.empty() || text[0] != '<' || close == std::string_view::npos) return false;
    text.remove_prefix(close + 1);
    return true;
}

}  // namespace

std::optional<HistoryLine> parseHistoryLine(std::string_view text) {
    HistoryLine line;
    auto first = takeUntilTag(text);
    if (!first) return std::nullopt;
    auto firstColor = takeTag(text);
    if (!firstColor) return std::nullopt;
    auto firstRun = takeUntilTag(text);
    if (!firstRun || !skipClosing(text)) return std::nullopt;
    auto middle = takeUntilTag(text);
    if (!middle) return std::nullopt;
    auto secondColor = takeTag(text);
    if (!secondColor) return std::nullopt;
    auto secondRun = takeUntilTag(text);
    if (!secondRun || !skipClosing(text)) return std::nullopt;
    return HistoryLine{.first = std::move(*first),
                       .firstRun = std::move(*firstRun),
                       .firstColor = *firstColor,
                       .middle = std::move(*middle),
                       .secondRun = std::move(*secondRun),
                       .secondColor = *secondColor};
}

std::optional<std::pair<std::string_view, Color>> getExplainColor(std::string_view text) {
    const size_t open = text.find('<');
    if (open == std::string_view::npos) return std::nullopt;
    text.remove_prefix(open);
    // Only the first "<" is tried. In "<cff8000>" the pairs ff, 80 and 00 stand at 2, 4 and 6 and
    // ">" at 8. The length is tested first so that index 8 exists.
    if (text.size() < kTagLength || text[8] != '>') return std::nullopt;
    const auto red = numberIn<uint8_t>(text.substr(2, 2), 16);
    const auto green = numberIn<uint8_t>(text.substr(4, 2), 16);
    const auto blue = numberIn<uint8_t>(text.substr(6, 2), 16);
    if (!red || !green || !blue) return std::nullopt;
    return std::pair{text.substr(kTagLength), Color{*red, *green, *blue}};
}

}  // namespace velmoran
