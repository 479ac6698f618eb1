#pragma once

#include "engine/color_layer.h"
#include "ui/widget.h"

namespace velmoran {

/// A scene, to hand to the director.
class QScene : public QWidget, public Scene {
public:
    explicit QScene(Owned<Node> content = nullptr) {
        if (content) addChild(std::move(content));
    }
};

/// A sheet as large as the screen, anchored at its bottom left. A screen is one that swallows touches.
class QLayer : public QWidget, public ColorLayer {
public:
    /// Draws nothing, whatever its opacity.
    QLayer() : ColorLayer(kWhite), filled_(false) {}
    explicit QLayer(Color color, Size size = winSize()) : ColorLayer(color, size) {}

protected:
    void draw(Canvas& canvas, const Brush& brush) override {
        if (filled_) ColorLayer::draw(canvas, brush);
    }

private:
    bool filled_ = true;
};

}  // namespace velmoran
