/*
 * Shows a cached picture, or a texture handed in, as one quad. The picture's name decides what a
 * change of greyness reloads, while the part shown is kept as texture fractions and flipped only
 * when drawing.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/texture_cache.h"

namespace velmoran {

Sprite::Sprite(std::string_view picture) {
    setAnchor(ANCHOR_CENTER);
    setPicture(picture);
}

Sprite::Sprite(std::string_view picture, const Rect& part) : Sprite(picture) {
    setTextureRect(part);
}

void Sprite::setPicture(std::string_view picture) {
    picture_ = picture;
    loadTexture();
    uv_ = kWholeTexture;
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::setTexture(std::shared_ptr<const Texture> texture) {
    // Forgets the name, so that a later change of greyness does not replace this texture, and
    // shows the whole of it. The texture must not be null, as its size is read.
    setPicture({});
    texture_ = std::move(texture);
    setSize(texture_->size());
}

void Sprite::setTextureRect(const Rect& part) {
    if (!texture_) return;
    const Rect inside = part.intersection({{}, texture_->size()});
    uv_ = texture_->uvOf(inside);
    setSize(inside.size);
}

void Sprite::setGrey(bool grey) {
    // The part shown and the sprite's size survive the reload.
    if (std::exchange(grey_, grey) != grey && !picture_.empty()) loadTexture();
}

void Sprite::loadTexture() {
    using enum TextureCache::Look;
    texture_ = picture_.empty() ? nullptr : engine().textures.get(picture_, grey_ ? Grey : Normal);
}

Rect Sprite::uv() const {
    Rect uv = uv_;
    // Starts at the far edge and runs backwards: from 0.25 with width 0.5 becomes from 0.75 with
    // width -0.5.
    if (flippedX_) uv = {{uv.right(), uv.bottom()}, {-uv.size.width, uv.size.height}};
    if (flippedY_) uv = {{uv.left(), uv.top()}, {uv.size.width, -uv.size.height}};
    return uv;
}

void Sprite::draw(Canvas& canvas, const Brush& brush) {
    if (texture_) canvas.drawQuad({brush.transform, brush.color}, *texture_, bounds(), uv());
}

Size pictureSize(std::string_view picture) {
    return engine().textures.get(picture)->size();
}

}  // namespace velmoran
