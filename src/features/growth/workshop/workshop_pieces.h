#pragma once

#include <optional>

#include "model/player.h"

namespace velmoran {

/// A piece by its instance, with whoever wears it: `kSpareBagRole` for one that lies in the bag.
struct LocatedPiece {
    ItemPtr piece;
    RoleId wearer = kSpareBagRole;
};

std::optional<LocatedPiece> locatePiece(int32_t instanceId);

}  // namespace velmoran
