/*
 * Stacks one label per character from the bottom up, so the box grows from its own origin and its
 * final height needs no reckoning beforehand.
 */
#include "ui/vertical_label.h"

#include <ranges>

#include "content/util.h"

namespace velmoran {

QVerticalLabel::QVerticalLabel(std::string_view text, const TextStyle& style) {
    constexpr float kOverlap = 2;
    float bottom = 0;
    const std::vector<std::string> characters = Util::getUtfChars(text);
    for (const std::string& character : characters | std::views::reverse) {
        if (character == " ") continue;
        // The characters come last first, so putting each in front restores the reading order.
        text_.insert(0, character);
        const QLabel& label = add<QLabel>(character, style).at(0, bottom, ANCHOR_BOTTOMLEFT);
        setSize(children().front()->w() + 1, label.top() + 1);
        // The next character starts 2 below this one's top, which closes up the column.
        bottom = label.top() - kOverlap;
    }
}

void QVerticalLabel::setShadow(Color color, Point offset) {
    for (const auto& child : children()) {
        if (auto* character = dynamic_cast<QLabel*>(child.get())) character->setShadow(color, offset);
    }
}

}  // namespace velmoran
