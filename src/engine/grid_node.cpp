/*
 * Paints a node's children into a layer, then draws that layer as a grid of quads whose corners a
 * warp function moves, lifts and thereby shades. The actions supply the warps: at each moment of a
 * tween, `warping` has one built for the fraction done and hands it to `setWarp`, and the next
 * `drawTree` applies it. Without a warp the children are drawn directly.
 */
#include "engine/grid_node.h"

#include "core/runtime.h"
#include "engine/actions.h"
#include "engine/canvas.h"
#include "engine/engine.h"

namespace velmoran {
namespace {

/// How much darker a surface is for each unit that it is lifted, up to `kDeepestShade`: it makes a curl readable.
constexpr float kShadePerUnit = 0.0025f;
// Reached at a lift of 140 units.
constexpr float kDeepestShade = 0.35f;

Point placeOf(Point corner, int columns, int rows, const Rect& bounds) {
    return bounds.at({corner.x / columns, corner.y / rows});
}

/// `warpAt(fraction done, content box)` gives the warp of each moment.
Action warping(Seconds duration, int columns, int rows, act::Run run, auto warpAt) {
    return {duration, [=](ActionRun& running) {
                auto& grid = dynamic_cast<GridNode&>(running.node);
                const auto apply = [=, &grid](float t) {
                    grid.setWarp(columns, rows, warpAt(run == act::Run::Forwards ? t : 1 - t, grid.bounds()));
                };
                // The node is known only once the action begins, so the tween is made here; a node
                // that is no `GridNode` makes the cast above throw.
                return act::tween(duration, apply).begin(running);
            }};
}

/// Wraps the page around a slanted cylinder that rolls across it; what has passed over the top lies flat again.
Vec3 curl(Point place, const Rect& page, float t) {
    const float radius = page.size.width / 12;
    const float slant = toRadians(25) * (1 - t);
    const Point across{std::cos(slant), -std::sin(slant)};
    // At 0 the axis touches the bottom right corner and the whole page is flat. At 1 it stands two
    // radii left of the page, far enough for even the left edge to roll out of view.
    const Point axis{mix(page.right(), page.left() - radius * 2, t), page.bottom()};
    const float beyond = (place.x - axis.x) * across.x + (place.y - axis.y) * across.y;
    if (beyond <= 0) return {place.x, place.y, 0};

    // Half a turn at most; paper beyond that runs back flat on top. With a radius of 100, a point
    // 414 beyond the axis uses 314 on the half turn and ends 100 behind the axis, 200 high.
    const float angle = std::min(beyond / radius, kPi);
    const Point moved = place + across * (radius * std::sin(angle) - (beyond - radius * angle) - beyond);
    return {moved.x, moved.y, radius * (1 - std::cos(angle))};
}

}  // namespace

GridNode::GridNode() {
    setSize(winSize());
}

void GridNode::setWarp(int columns, int rows, Warp warp) {
    columns_ = columns;
    rows_ = rows;
    warp_ = std::move(warp);
}

void GridNode::drawTree(Canvas& canvas, const Brush& brush) {
    if (!warp_) return Node::drawTree(canvas, brush);

    const auto flat = canvas.paintLayer([&] { Node::drawTree(canvas, brush); });
    const auto vertex = [&](Point cell, Point corner) {
        const Vec3 warped = warp_(cell, cell + corner);
        // Perspective about the middle: a lift of half `kEyeDistance` doubles the distance from
        // it. The lift must stay below `kEyeDistance`.
        const Point seen = middle() + (Point{warped.x, warped.y} - middle()) / (1 - warped.z / kEyeDistance);
        const Point source = brush.transform * placeOf(cell + corner, columns_, rows_, bounds());
        const auto light = uint8_t(255 * (1 - std::clamp(warped.z * kShadePerUnit, 0.0f, kDeepestShade)));
        const auto [width, height] = flat->pixelSize();
        return Vertex{brush.transform * seen,
                      {light, light, light},
                      {std::clamp(source.x / width, 0.0f, 1.0f), std::clamp(source.y / height, 0.0f, 1.0f)}};
    };
    // From the top left, so that a page curled from the bottom right covers the rest.
    for (int column = 0; column < columns_; ++column) {
        for (int row = rows_ - 1; row >= 0; --row) {
            const Point cell{column, row};
            canvas.drawQuad(*flat,
                            {vertex(cell, {0, 0}), vertex(cell, {1, 0}), vertex(cell, {0, 1}), vertex(cell, {1, 1})});
        }
    }
    // The quads draw from the layer held by this call, so they go out before it returns.
    canvas.flush();
}

namespace act {

Action pageTurn(Seconds duration, int columns, int rows, Run run) {
    return warping(duration, columns, rows, run, [=](float t, Rect page) {
        return [=](Point, Point corner) { return curl(placeOf(corner, columns, rows, page), page, t); };
    });
}

Action fadeOutTiles(Seconds duration, int columns, int rows, Run run) {
    constexpr float kWaveWidth = 0.25f;
    return warping(duration, columns, rows, run, [=](float t, Rect bounds) {
        return [=](Point cell, Point corner) {
            // 0 for the top right cell, growing towards the bottom left. A cell starts to shrink
            // when the wave reaches it: in a 4 by 4 grid the last has 0.75 and shrinks from t =
            // 0.6 to 0.8.
            const float along = 1 - (cell.x + cell.y + 2) / float(columns + rows);
            const float left = std::clamp(1 + (along - t * (1 + kWaveWidth)) / kWaveWidth, 0.0f, 1.0f);
            const Point place = placeOf(mix(cell + ANCHOR_CENTER, corner, left), columns, rows, bounds);
            return Vec3{place.x, place.y, 0};
        };
    });
}

Action shakeGrid(Seconds duration, int columns, int rows, float range) {
    return warping(duration, columns, rows, Run::Forwards, [=](float, Rect bounds) {
        // A new seed for each moment, kept by the warp. Corners are numbered by rows of `columns +
        // 1`, so with 4 columns corner (1, 2) is 11 and no two share a number.
        return [=, seed = runtime().random.next()](Point, Point corner) {
            // Seeded by the corner, so that the cells that share it stay joined.
            Random random(seed + uint64_t(corner.y * float(columns + 1) + corner.x));
            const auto jolt = [&] { return float(random.real(-range, range)); };
            const Point place = placeOf(corner, columns, rows, bounds);
            return Vec3{place.x + jolt(), place.y + jolt(), jolt()};
        };
    });
}

}  // namespace act
}  // namespace velmoran
