/*
 * Draws a node into a new texture at the window's pixel density, rounding its sides up to whole
 * pixels.
 */
#include "engine/render_texture.h"

#include "engine/canvas.h"
#include "engine/engine.h"

namespace velmoran {

std::shared_ptr<const Texture> renderToTexture(Node& node, Size size) {
    const float density = engine().window.density();
    const int height = int(std::ceil(size.height * density));
    auto texture = std::make_shared<Texture>(engine().window.renderer(), int(std::ceil(size.width * density)), height,
                                             density, Texture::Use::Target);
    Canvas& canvas = engine().canvas;
    canvas.setDensity(density);
    // Turns upward y into downward rows: at density 2 and height 50, y 0 lands on 100 and y 50 on
    // 0.
    canvas.paintOn(*texture, [&] { node.render(canvas, {{density, 0, 0, 0, -density, float(height)}}); });
    return texture;
}

}  // namespace velmoran
