/*
 * Writes the replies about bag, equipment and team into the player and tells the screens. The data
 * is changed first and the signal emitted last, so a listener reads the new state. Equipment goes
 * through the player's own `putOn` and `takeOff`.
 */
#include "model/bag_sync.h"

#include "model/player.h"
#include "model/signals.h"

namespace velmoran {

void apply(const USER_SortBagResponse& reply) {
    // Both lists are built anew, so item pointers held from before no longer belong to the bag or
    // the warehouse.
    Player& self = player();
    self.itemBag = makeItems(reply.bag);
    self.bank = makeItems(reply.bank);
    signals().bag.emit();
}

void apply(const USER_ExpandGoodsBagResponse& reply) {
    Player& self = player();
    self.bagSize = reply.bagSize;
    self.openedNum = reply.openedNum;
    self.allNum = reply.allNum;
    signals().bag.emit();
}

void apply(const USER_ExpandGoodsStoreResponse& reply) {
    Player& self = player();
    self.bankCurrent = reply.bankCurrent;
    self.bankOpenedNum = reply.bankOpenedNum;
    self.bankAllNum = reply.bankAllNum;
    signals().bag.emit();
}

namespace {

/// A wearer named by a server: a companion by an id of 0 or more, the player by any other.
RoleId wearerIn(RoleId role) {
    return role >= 0 ? role : kPlayerRole;
}

}  // namespace

void apply(const EQUIPMENT_EquipResponse& reply) {
    // The server counts parts from 0 and the slots count from 1: part 0 is slot 1.
    player().putOn(wearerIn(reply.role), reply.part + 1, reply.itemId);
}

void apply(const EQUIPMENT_UnloadResponse& reply) {
    player().takeOff(wearerIn(reply.role), reply.part + 1);
}

void apply(const USER_CompanionLeaveResponse& reply) {
    Player& self = player();
    // Leaves before the signal when no companion is named or the team lacks it, so the formation
    // is not redrawn for nothing.
    if (reply.petId < 0 || !self.getPet(reply.petId)) return;
    self.deletePetId(reply.petId);
    signals().formation.emit();
}

void apply(const USER_FormationPutResponse& reply) {
    Player& self = player();
    // The shorter length bounds the copy: a longer reply is cut, and a shorter one writes only the
    // first slots.
    const size_t count = std::min(reply.slots.size(), self.formationSlots.size());
    std::copy_n(reply.slots.begin(), count, self.formationSlots.begin());
    signals().formation.emit();
}

}  // namespace velmoran
