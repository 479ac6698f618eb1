#pragma once

#include "core/geometry.h"
#include "protocol/film.h"

namespace velmoran {

/// The point of a slot, 1 to 9, on a side of the field, on this screen.
Point getStdPosition(Side side, int slot);
inline Point getStdPosition(PositionId id) {
    return getStdPosition(sideOf(id), slotOf(id));
}
/// The height between two lanes on this screen.
float laneSpacing();
/// Lower lanes stand in front: 10, 20 or 30; 0 for no slot.
int getSpriteZOrder(PositionId id);

}  // namespace velmoran
