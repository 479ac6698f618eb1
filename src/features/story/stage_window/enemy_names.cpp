#include "features/story/stage_window/enemy_names.h"

#include "ui/label.h"

namespace velmoran {
namespace {

constexpr float kGap = 20;

}  // namespace

void addEnemyNames(QWidget& panel, const std::vector<std::string>& names, float x, float y, const LabelStyle& style) {
    const float end = panel.inner(ANCHOR_TOPRIGHT).x;
    for (const std::string& name : names) {
        Owned<QLabel> label = make<QLabel>(name, style);
        // However many the server names, the line ends with the panel.
        if (x + label->w() > end) return;
        x = panel.add(std::move(label)).at(x, y, ANCHOR_LEFTCENTER).right() + kGap;
    }
}

}  // namespace velmoran
