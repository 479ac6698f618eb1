#pragma once

#include "engine/node.h"

namespace velmoran {

class Texture;

/// Draws a node, as it would lie in a parent of that size, into a picture for `Sprite::setTexture`.
std::shared_ptr<const Texture> renderToTexture(Node& node, Size size);

}  // namespace velmoran
