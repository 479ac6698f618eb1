#pragma once

#include <string>
#include <vector>

#include "core/geometry.h"

namespace velmoran {

class Node;
class QWidget;

inline constexpr float kEscortStripHeight = 145;

/// The gold rule between lines, drawn as wide as the place it divides.
void addRule(Node& parent, float width, Point centre);
/// The three newest chat lines from the top down, the newest first, each under its sender's title.
void drawChatLines(QWidget& strip);
/// The four newest news lines from the top down, the newest first, each over a rule.
void drawNewsLines(QWidget& strip, const std::vector<std::string>& news);

}  // namespace velmoran
