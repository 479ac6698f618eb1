/*
 * Decides which changes to the formation board are allowed, turns the board into a request and
 * checks the server's reply against it. Slots are numbered from 1 but stored from 0, so each
 * access subtracts one. Placing and swapping change the caller's array in place and leave it as it
 * was when they return false.
 */
#include "features/companions/formation/formation_rules.h"

#include <algorithm>

namespace velmoran::formation {

bool isOpen(const OpenLevels& levels, int slot, int playerLevel) {
    return slot >= 1 && slot <= kFormationSlots && playerLevel >= levels[static_cast<size_t>(slot - 1)];
}

bool isMember(int32_t value) {
    return value == kSlotPlayer || value > 0;
}

bool place(Slots& slots, const OpenLevels& levels, int playerLevel, int32_t companionId) {
    const auto empty = std::ranges::find(slots, kSlotEmpty);
    // As the board counts them: whatever is not empty, less the slots that are shut.
    int members = static_cast<int>(std::ranges::count_if(slots, [](int32_t value) { return value != kSlotEmpty; }));
    // Shut slots must hold something other than kSlotEmpty for this to work out. With four shut,
    // two empty and three members, seven are not empty, and taking off the four leaves three.
    for (int slot = 1; slot <= kFormationSlots; ++slot) members -= isOpen(levels, slot, playerLevel) ? 0 : 1;
    if (empty == slots.end() || members >= kMostMembers) return false;
    *empty = companionId;
    return true;
}

bool swap(Slots& slots, const OpenLevels& levels, int playerLevel, int from, int to) {
    if (from == to || !isOpen(levels, from, playerLevel) || !isOpen(levels, to, playerLevel)) return false;
    std::swap(slots[static_cast<size_t>(from - 1)], slots[static_cast<size_t>(to - 1)]);
    return true;
}

USER_FormationModifyRequest modifyRequest(const Slots& slots, const std::vector<int32_t>& team) {
    USER_FormationModifyRequest request;
    for (int slot = 1; slot <= kFormationSlots; ++slot) {
        const int32_t value = slots[static_cast<size_t>(slot - 1)];
        if (!isMember(value) || (value > 0 && std::ranges::find(team, value) == team.end())) continue;
        request.slotNumbers.push_back(slot);
        request.values.push_back(value);
    }
    return request;
}

bool answers(const USER_FormationPutResponse& reply, const USER_FormationModifyRequest& request) {
    if (request.slotNumbers.size() != request.values.size()) return false;
    // Counting up to the longer of the two lets a short reply read as empty at its end, and makes
    // a long one fail if a surplus slot holds a member.
    for (int slot = 1; slot <= std::max<int>(std::ssize(reply.slots), kFormationSlots); ++slot) {
        const auto asked = std::ranges::find(request.slotNumbers, slot);
        const bool placed = asked != request.slotNumbers.end();
        const int32_t value = slot <= std::ssize(reply.slots) ? reply.slots[static_cast<size_t>(slot - 1)] : kSlotEmpty;
        if (placed ? value != request.values[static_cast<size_t>(asked - request.slotNumbers.begin())]
                   : isMember(value)) {
            return false;
        }
    }
    return true;
}

}  // namespace velmoran::formation
