#pragma once

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace velmoran {

/// A rectangle of one colour, anchored at its bottom left. The colour is its tint and opacity, so it can be faded.
class ColorLayer : public virtual Node {
public:
    explicit ColorLayer(Color color = kTransparent, Size size = winSize()) {
        setAnchor(ANCHOR_BOTTOMLEFT);
        setSize(size);
        setTint(color);
        setOpacity(color.a);
    }

protected:
    void draw(Canvas& canvas, const Brush& brush) override { canvas.fill(brush, bounds()); }
};

}  // namespace velmoran
