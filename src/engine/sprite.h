#pragma once

#include <optional>
#include <string>

#include "engine/node.h"

namespace velmoran {

class Texture;

/// A picture, or a part of one, at its own size and anchored at its centre. `setSize` stretches it.
class Sprite : public virtual Node {
public:
    /// An empty name shows nothing.
    explicit Sprite(std::string_view picture = {});
    Sprite(std::string_view picture, const Rect& part);

    /// Shows the whole of another picture and takes its size.
    void setPicture(std::string_view picture);
    /// Shows what `renderToTexture` drew.
    void setTexture(std::shared_ptr<const Texture> texture);
    /// Shows only a part, measured from the picture's top left and cut to its edges, and takes its size.
    void setTextureRect(const Rect& part);

    /// Mirrors the picture in place; the children stay as they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setGrey(bool grey);
    bool isGrey() const { return grey_; }

    std::string_view picture() const override { return picture_; }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

    const Texture* texture() const { return texture_.get(); }
    /// The part shown, with the flips applied.
    Rect uv() const;

private:
    void loadTexture();

    std::shared_ptr<const Texture> texture_;
    Rect uv_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grey_ = false;
    std::string picture_;
};

/// The size of a picture in design units.
Size pictureSize(std::string_view picture);

}  // namespace velmoran
