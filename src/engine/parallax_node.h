#pragma once

#include "engine/node.h"

namespace velmoran {

/// When it moves, each of its layers follows at a share of its own, which gives depth.
class ParallaxNode : public virtual Node {
public:
    /// On screen the layer lies at `offset` plus this node's position times `ratio`.
    template <class T>
    T& addLayer(Owned<T> layer, int z, Point ratio, Point offset = {}) {
        T& added = add(std::move(layer)).z(z).get();
        layers_.push_back({added, ratio, offset});
        onMoved();
        return added;
    }

protected:
    void onMoved() override {
        std::erase_if(layers_, [](const Layer& layer) { return !layer.node; });
        for (const auto& [node, ratio, offset] : layers_)
            node->setPos(offset + Point{x() * ratio.x, y() * ratio.y} - pos());
    }

private:
    struct Layer {
        Handle<Node> node;
        Point ratio;
        Point offset;
    };

    std::vector<Layer> layers_;
};

}  // namespace velmoran
