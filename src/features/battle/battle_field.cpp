#include "features/battle/battle_field.h"

#include <array>

#include "ui/widget.h"

namespace velmoran {
namespace {

/// Fractions of the screen, slot 1 first; the right side mirrors x.
constexpr std::array<Point, 9> kLeftSlots{{
    {0.40f, 0.5f},
    {0.42f, 0.3f},
    {0.44f, 0.1f},
    {0.25f, 0.5f},
    {0.27f, 0.3f},
    {0.29f, 0.1f},
    {0.10f, 0.5f},
    {0.12f, 0.3f},
    {0.14f, 0.1f},
}};
constexpr int kLaneZ = 10;

}  // namespace

Point getStdPosition(Side side, int slot) {
    slot = std::clamp(slot, 1, 9);
    const Point fraction = kLeftSlots.at(slot - 1);
    // Both sides lean the same way: each lane lies a little further right.
    const float lean = 0.02f * static_cast<float>((slot - 1) % 3);
    const float x = side == SIDE_LEFT ? fraction.x : 1 - (fraction.x - lean) + lean;
    return {x * sw(), fraction.y * sh()};
}

float laneSpacing() {
    return (kLeftSlots.at(0).y - kLeftSlots.at(1).y) * sh();
}

int getSpriteZOrder(PositionId id) {
    const int slot = slotOf(id);
    return slot >= 1 && slot <= 9 ? getColIndex(id) * kLaneZ : 0;
}

}  // namespace velmoran
