#pragma once

#include "engine/node.h"

namespace velmoran {

/// Shows its children only within its content box.
class ClipNode : public virtual Node {
public:
    explicit ClipNode(Size size) { setSize(size); }

    void setClipping(bool clips) { clips_ = clips; }

protected:
    void drawTree(Canvas& canvas, const Brush& brush) override;
    bool clipsChildren() const override { return clips_; }

private:
    bool clips_ = true;
};

/// Shows its children only as far as a stencil is opaque or, inverted, as far as it is not.
class StencilNode : public virtual Node {
public:
    enum class Keep { Inside, Outside };

    /// The stencil is placed in this node's space, and may be moved later. It is never on stage, so it runs no actions.
    explicit StencilNode(Owned<Node> stencil, Keep keep = Keep::Inside) : stencil_(std::move(stencil)), keep_(keep) {}

    Node& stencil() { return *stencil_; }

protected:
    void drawTree(Canvas& canvas, const Brush& brush) override;

private:
    Owned<Node> stencil_;
    Keep keep_;
};

}  // namespace velmoran
