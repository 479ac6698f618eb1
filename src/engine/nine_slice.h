#pragma once

#include "engine/sprite.h"

namespace velmoran {

/// A picture that takes any size by stretching its middle third. Too small for its corners, it shrinks them.
class NineSlice : public Sprite {
public:
    /// At the picture's own size.
    explicit NineSlice(std::string_view picture = {}) : Sprite(picture) {}
    NineSlice(std::string_view picture, Size size) : Sprite(picture) { setSize(size); }

    /// Shows another picture at the size that it has now.
    void setSkin(std::string_view picture);

protected:
    void draw(Canvas& canvas, const Brush& brush) override;
};

}  // namespace velmoran
