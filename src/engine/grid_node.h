#pragma once

#include "engine/node.h"

namespace velmoran {

/// Can bend or break up the picture of its children within its content box. The actions below do so.
class GridNode : public virtual Node {
public:
    /// Moves one corner of one cell, both given in cells from the bottom left, to a point of this node's space.
    /// Its z lifts it towards the eye.
    using Warp = std::function<Vec3(Point cell, Point corner)>;

    /// As large as the window.
    GridNode();

    void setWarp(int columns, int rows, Warp warp);
    void clearWarp() { warp_ = nullptr; }
    /// The size of a cell of the last warp, in this node's space.
    Size cellSize() const { return {w() / columns_, h() / rows_}; }

protected:
    void drawTree(Canvas& canvas, const Brush& brush) override;

private:
    int columns_ = 1;
    int rows_ = 1;
    Warp warp_;
};

namespace act {

enum class Run { Forwards, Backwards };

// For a `GridNode` only. The last warp stays until `clearWarp`.

/// Lifts the page by its bottom right corner and rolls it off to the left.
Action pageTurn(Seconds duration, int columns, int rows, Run run = Run::Forwards);
/// Shrinks the cells away in a wave that runs from the top right.
Action fadeOutTiles(Seconds duration, int columns, int rows, Run run = Run::Forwards);
/// Moves every corner at random, by up to `range` along each axis.
Action shakeGrid(Seconds duration, int columns, int rows, float range);

}  // namespace act
}  // namespace velmoran
