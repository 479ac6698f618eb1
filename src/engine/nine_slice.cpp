/*
 * Draws a picture as nine quads whose corners keep their size while the rest stretches, or as a
 * plain sprite at its own size.
 */
#include "engine/nine_slice.h"

#include <array>

#include "engine/canvas.h"

namespace velmoran {
namespace {

/// The four lines that cut one side into its three slices.
std::array<float, 4> cuts(float length, float pictureLength) {
    // A picture 90 wide has corners of 30. Drawn 200 wide it is cut at 0, 30, 170, 200; drawn 40
    // wide, at 0, 20, 20, 40.
    const float corner = std::min(pictureLength / 3, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

void NineSlice::setSkin(std::string_view picture) {
    const Size kept = size();
    setPicture(picture);
    setSize(kept);
}

void NineSlice::draw(Canvas& canvas, const Brush& brush) {
    if (!texture() || size().empty()) return;
    if (size() == texture()->size()) return Sprite::draw(canvas, brush);
    const auto xs = cuts(w(), texture()->size().width);
    const auto ys = cuts(h(), texture()->size().height);
    const Rect whole = uv();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // Rows count upwards and the texture downwards, so row 0 takes the last third.
            canvas.drawQuad(brush, *texture(), slice, {whole.at(Point{column, 2 - row} / 3), whole.size * (1.0f / 3)});
        }
    }
}

}  // namespace velmoran
