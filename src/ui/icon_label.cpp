/*
 * Sets a picture and a text side by side on a common middle height, and keeps the widget as wide
 * as the text reaches.
 */
#include "ui/icon_label.h"

namespace velmoran {

QIconLabel::QIconLabel(std::string_view picture, const Words& words, const LabelStyle& style) {
    constexpr float kGap = 2;
    icon = add<QImage>(picture);
    title = add<QLabel>(words, style.shadowed({2, -2}));
    const float height = std::max(icon->h(), title->h());
    Placing(*icon).at(0, height / 2, ANCHOR_LEFTCENTER);
    Placing(*title).at(icon->right() + kGap, height / 2, ANCHOR_LEFTCENTER);
    setSize(title->right(), height);
    setCascadeOpacity(true);
}

void QIconLabel::setTitle(const Words& words, Glint glint) {
    // The width is taken in the callback, because until then the title may still hold the old
    // text.
    title->setGlintString(words, glint, [this] { setSize(title->right(), h()); });
}

}  // namespace velmoran
