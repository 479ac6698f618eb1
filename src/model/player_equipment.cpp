/*
 * Finds pieces of equipment across the bag, the player and the companions, and moves or refreshes
 * them. The searches share `wornBy`, which matches on a chosen record field, so the same loop
 * serves instance ids and template ids. Changes finish before the signals go out, so listeners see
 * the final state.
 */
#include <algorithm>

#include "model/player.h"
#include "model/signals.h"

namespace velmoran {
namespace {

/// The first piece that a unit wears whose `member` has the value, or null.
ItemPtr wornBy(const AbstractUnit& unit, int32_t ItemRecord::*member, int32_t value) {
    for (const ItemPtr& item : unit.items) {
        // Empty slots hold placeholders with `isHave` false, whose ids must not count as a match.
        // Each entry is dereferenced unchecked, so `items` may not contain null.
        if (item->isHave && (*item).*member == value) return item;
    }
    return nullptr;
}

ItemPtr wornByAny(const std::vector<Pet>& pets, int32_t ItemRecord::*member, int32_t value) {
    for (const Pet& pet : pets) {
        if (ItemPtr item = wornBy(pet, member, value)) return item;
    }
    return nullptr;
}

void announceMove(RoleId role) {
    signals().equipment.emit(role);
    signals().bag.emit();
}

}  // namespace

ItemPtr Player::findItemOrWorn(int32_t instanceId) const {
    const ItemPtr inBag = findItem(instanceId);
    // What the player itself wears is not searched here; `wearerOf` does cover it.
    return inBag ? inBag : wornByAny(pets, &ItemRecord::id, instanceId);
}

std::optional<RoleId> Player::wearerOf(int32_t instanceId) const {
    if (wornBy(*this, &ItemRecord::id, instanceId)) return kPlayerRole;
    for (const Pet& pet : pets) {
        if (wornBy(pet, &ItemRecord::id, instanceId)) return pet.id;
    }
    const ItemPtr inBag = findItem(instanceId);
    // Something in the bag that is not equipment gives nothing, just like an unknown id.
    return inBag && inBag->isEquipment() ? std::optional(kSpareBagRole) : std::nullopt;
}

int Player::getRoleIndexWithItem(const ItemRecord& item, const RoleOrder& order) {
    // With two companions listed, indices 0 to 2 are searched and 3 stands for the bag. The bag
    // itself is not checked, so a piece found on nobody also gives 3.
    const int spareBag = static_cast<int>(order.size()) + 1;
    for (int index = 0; index < spareBag; ++index) {
        if (wornBy(getSelectRole(index, order), &ItemRecord::id, item.id)) return index;
    }
    return spareBag;
}

std::optional<int32_t> Player::getStuffEquipId(const ItemRecord& map) const {
    // The map names a template, so several worn pieces can match; the player's comes before any
    // companion's.
    ItemPtr piece = wornBy(*this, &ItemRecord::itemId, map.stuffEquipId);
    if (!piece) piece = wornByAny(pets, &ItemRecord::itemId, map.stuffEquipId);
    return piece ? std::optional(piece->id) : std::nullopt;
}

void Player::putOn(RoleId role, int slot, int32_t instanceId) {
    AbstractUnit* unit = findRole(role);
    if (!unit || !unit->equipEquipment2(findItem(instanceId), slot)) return;
    // Removed only after the slot has accepted the piece, so a refusal leaves the bag as it was
    // and sends no signal.
    removeItem(instanceId);
    announceMove(role);
}

void Player::takeOff(RoleId role, int slot) {
    AbstractUnit* unit = findRole(role);
    const ItemPtr piece = unit ? unit->unloadEquipment(slot) : nullptr;
    if (!piece) return;
    itemBag.push_back(piece);
    announceMove(role);
}

void Player::updateGameItem(const ItemRecord& fresh, RoleId role) {
    ItemPtr piece;
    if (role == kSpareBagRole) {
        piece = findItem(fresh.id);
    } else if (const AbstractUnit* unit = findRole(role)) {
        piece = wornBy(*unit, &ItemRecord::id, fresh.id);
    }
    if (!piece || !piece->isEquipment()) return;

    const int8_t part = piece->part;
    // Assigning through the base keeps the object and its `isHave`, `owner` and `isEnough`, and
    // whoever shares the pointer sees the new figures. `part` belongs to the record and would be
    // overwritten, so it is saved before and restored after.
    static_cast<ItemRecord&>(*piece) = fresh;
    piece->part = part;
    role == kSpareBagRole ? signals().bag.emit() : signals().equipment.emit(role);
}

bool Player::checkGemsUpdateStateInEquip(RoleId role) const {
    // The entries of `stonesync` are matched by role id; a role without one gives false.
    return std::ranges::any_of(stonesync,
                               [role](const StoneSync& piece) { return piece.id == role && piece.canUpdateFlag(); });
}

}  // namespace velmoran
