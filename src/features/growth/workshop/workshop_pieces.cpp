/*
 * Finds a piece by its instance id, first on the player, then on each pet, then in the bag, and
 * returns it with the role that holds it.
 */
#include "features/growth/workshop/workshop_pieces.h"

namespace velmoran {
namespace {

ItemPtr wornBy(const AbstractUnit& unit, int32_t instanceId) {
    for (const ItemPtr& piece : unit.items) {
        // Places may be null, and a piece without `isHave` is passed over even if its id matches.
        if (piece && piece->isHave && piece->id == instanceId) return piece;
    }
    return nullptr;
}

}  // namespace

std::optional<LocatedPiece> locatePiece(int32_t instanceId) {
    Player& self = player();
    if (ItemPtr piece = wornBy(self, instanceId)) return LocatedPiece{piece, kPlayerRole};
    for (const Pet& pet : self.pets) {
        if (ItemPtr piece = wornBy(pet, instanceId)) return LocatedPiece{piece, pet.id};
    }
    if (ItemPtr piece = self.findItem(instanceId); piece && piece->isEquipment()) {
        return LocatedPiece{piece, kSpareBagRole};
    }
    return std::nullopt;
}

}  // namespace velmoran
