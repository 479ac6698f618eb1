/*
 * Renders a node once into a texture and hands it back as an image.
 */
#include "ui/image.h"

#include "engine/render_texture.h"

namespace velmoran {

Owned<QImage> getRenderNode(Node& node) {
    const Point place = node.pos();
    // Puts the node's lower left corner at the origin, so that it fills a texture of its own size.
    node.moveBy(-node.bottomLeft());
    auto image = make<QImage>();
    image->setTexture(renderToTexture(node, node.size()));
    node.setPos(place);
    return image;
}

}  // namespace velmoran
