#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"

namespace velmoran {

/// A line of the stall's history: plain, a coloured run, plain, a run in a second colour.
/// The server writes it as "A<crrggbb>B</c>C<crrggbb>D</c>"; whatever follows the second run is not shown.
struct HistoryLine {
    std::string first;
    std::string firstRun;
    Color firstColor;
    std::string middle;
    std::string secondRun;
    Color secondColor;
};

/// Nothing for a line of any other form, which is then shown as it stands.
std::optional<HistoryLine> parseHistoryLine(std::string_view text);

/// The colour of the first colour tag, and the text after that tag; nothing without a tag that can be read.
std::optional<std::pair<std::string_view, Color>> getExplainColor(std::string_view text);

}  // namespace velmoran
