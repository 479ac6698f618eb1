#include "engine/clip_node.h"

#include "engine/canvas.h"

namespace velmoran {

void ClipNode::drawTree(Canvas& canvas, const Brush& brush) {
    if (!clips_) return Node::drawTree(canvas, brush);
    canvas.clipped(brush, bounds(), [&] { Node::drawTree(canvas, brush); });
}

void StencilNode::drawTree(Canvas& canvas, const Brush& brush) {
    const auto paint = [&] {
        const auto content = canvas.paintLayer([&] {
            Node::drawTree(canvas, brush);
            const auto mask = canvas.paintLayer([&] { stencil_->render(canvas, {brush.transform}); });
            canvas.mixLayer(*mask, keep_ == Keep::Inside ? Canvas::Mix::KeepInside : Canvas::Mix::KeepOutside);
        });
        canvas.mixLayer(*content, Canvas::Mix::Over);
    };
    // A plain stencil bounds what can be seen, which spares mixing whole screens for a small gauge.
    if (keep_ == Keep::Inside && stencil_->children().empty()) {
        canvas.clipped(brush, stencil_->worldBounds(), paint);
    } else {
        paint();
    }
}

}  // namespace velmoran
