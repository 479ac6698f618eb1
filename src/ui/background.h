#pragma once

#include "ui/image.h"

namespace velmoran {

/// A picture that covers the screen, whatever its shape. It places itself.
class QBackground : public QImage {
public:
    /// The hardest jolt that a battle gives its background, and the lighter one.
    static constexpr float BATTLE_BG_EDGE = 40;
    static constexpr float BATTLE_BG_EDGE_SMALL = 15;

    /// `edge` is how far it reaches beyond the screen on each side, so that it can be shaken.
    explicit QBackground(std::string_view picture, float edge = 0);
    /// The backdrop of a chapter or a battle.
    explicit QBackground(int id, float edge = 0) : QBackground(getBgResName(id), edge) {}

    /// The scale at which artwork of that size covers the screen and the edge.
    static float getBackgroundScale(Size artwork, float edge = 0);
};

/// The ornamental strips along the screen's top and bottom.
class QBackgroundEdge : public QWidget {
public:
    QBackgroundEdge();
};

/// A frame of four corners and the lines between them, with nothing inside.
class QWindowFrame : public QWidget {
public:
    explicit QWindowFrame(Size size = winSize());
};

}  // namespace velmoran
