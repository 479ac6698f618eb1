#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/player.h"

namespace velmoran {

Pet* Player::getPet(int32_t petId) {
    return findBy(pets, petId, &Pet::id);
}

AbstractUnit* Player::findRole(RoleId role) {
    if (role == kPlayerRole) return this;
    return getPet(role);
}

Pet* Player::addPet(Pet pet) {
    if (pets.size() >= kMostPets || getPet(pet.id)) return nullptr;
    return &pets.emplace_back(std::move(pet));
}

void Player::deletePetId(int32_t petId) {
    std::erase_if(pets, [petId](const Pet& pet) { return pet.id == petId; });
}

RoleOrder Player::getPetIDs() const {
    RoleOrder ids;
    for (const Pet& pet : pets) ids.push_back(pet.id);
    return ids;
}

RoleOrder Player::getAlreadyOnPets() const {
    RoleOrder ids;
    for (const int32_t slot : formationSlots) {
        // Once only, should a formation name one companion in two slots.
        if (findBy(pets, slot, &Pet::id) && !positionOf(ids, slot)) ids.push_back(slot);
    }
    return ids;
}

RoleOrder Player::getSortPets() const {
    RoleOrder ids = getAlreadyOnPets();
    const auto fighting = std::ssize(ids);
    // Each companion's power is worked out once, and each is looked up at once, however large the team.
    std::unordered_map<int32_t, decltype(std::declval<const Pet&>().getFightPower())> power;
    for (const Pet& pet : pets) power.try_emplace(pet.id, pet.getFightPower());
    std::unordered_set<int32_t> placed(ids.begin(), ids.end());
    for (const Pet& pet : pets) {
        if (placed.insert(pet.id).second) ids.push_back(pet.id);
    }
    const auto powerOf = [&power](int32_t petId) { return power.at(petId); };
    std::ranges::stable_sort(ids.begin(), ids.begin() + fighting, std::greater{}, powerOf);
    std::ranges::stable_sort(ids.begin() + fighting, ids.end(), std::greater{}, powerOf);
    return ids;
}

// Counted from the slots themselves: a formation reply shorter than the slots leaves the later ones, and the companions
// in them, as they were.
int Player::onBattleCount() const {
    return static_cast<int>(std::ranges::count_if(formationSlots, [](int32_t slot) { return slot > 0; }));
}

AbstractUnit& Player::getSelectRole(int index, const RoleOrder& order) {
    Pet* pet = index >= 1 && index <= std::ssize(order) ? getPet(order[index - 1]) : nullptr;
    if (pet) return *pet;
    return *this;
}

std::optional<int> Player::getPetIndex(RoleId role, const RoleOrder& order) {
    return role == kPlayerRole ? 0 : positionOf(order, role);
}

}  // namespace velmoran
