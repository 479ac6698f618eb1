/*
 * Draws a string as a row of equal cells from one picture, choosing each cell by how far the
 * character's code lies from the first one's.
 */
#include "engine/atlas_label.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/texture_cache.h"

namespace velmoran {

AtlasLabel::AtlasLabel(std::string_view text, std::string_view picture, Size cell, char first)
    : texture_(engine().textures.get(picture)), cell_(cell), firstChar_(first) {
    setString(text);
}

void AtlasLabel::setString(std::string_view text) {
    text_ = text;
    setSize(cell_.width * text_.size(), cell_.height);
}

void AtlasLabel::draw(Canvas& canvas, const Brush& brush) {
    float x = 0;
    for (const char character : text_) {
        const Rect part{{(character - firstChar_) * cell_.width, 0}, cell_};
        // With cells 16 wide and '0' first, '3' starts at 48 and needs a picture wider than 56.
        // Testing the centre accepts a last cell that is cut slightly short.
        if (part.left() >= 0 && part.center().x < texture_->size().width) {
            canvas.drawQuad(brush, *texture_, {{x, 0}, cell_}, texture_->uvOf(part));
        }
        x += cell_.width;
    }
}

}  // namespace velmoran
