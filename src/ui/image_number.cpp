/*
 * Builds a number as a row of sprites, one for each character, and builds the row anew for each
 * value.
 */
#include "ui/image_number.h"

#include "engine/sprite.h"

namespace velmoran {

QImageNumber::QImageNumber(const ResourcePattern& digits, const Words& value, float gap) : digits_(digits), gap_(gap) {
    setCascadeOpacity(true);
    setNumber(value);
}

void QImageNumber::setNumber(const Words& value) {
    text_ = value.text;
    removeAllChildren();
    float x = 0;
    for (const char character : text_) {
        const Sprite& digit = add<Sprite>(digits_(std::string(1, character))).at(x, 0, ANCHOR_BOTTOMLEFT);
        x = digit.right() + gap_;
        setSize(x + gap_, digit.h());
    }
}

void QImageNumber::fitTo(Size target) {
    // An empty size would put a zero under the divisions below.
    if (size().empty()) return;
    // A number 52 wide, fitted to 26 with a height of 0, is scaled by 0.5 both ways.
    const float across = target.width / w();
    setScale(across, target.height > 0 ? target.height / h() : across);
}

}  // namespace velmoran
