#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/player_stats.h"
#include "protocol/unit.h"
#include "server/world/game_data.h"

namespace velmoran::server {

// A socket holds the template of its gem, or one of these.
constexpr int32_t kSocketEmpty = 0;
constexpr int32_t kSocketLocked = -1;

/// A stack or a piece of equipment that a role owns.
struct Item {
    int32_t id = 0;      // unique within the role
    int32_t itemId = 0;  // the template
    int32_t count = 1;
    int16_t level = 1;  // of enhancement
    std::array<int32_t, 4> sockets{kSocketEmpty, kSocketLocked, kSocketLocked, kSocketLocked};

    const ItemRow& row() const { return gameData().items.get(itemId); }

    SAVED_FIELDS(id, itemId, count, level, sockets)
};

struct OwnedFate {
    int32_t id = 0;      // unique within the role
    int32_t baseId = 0;  // the template
    int32_t level = 1;
    int32_t exp = 0;  // within the level

    const FateRow& row() const { return gameData().fates.get(baseId); }
    /// Each level takes as much experience as the fate was worth on reaching it.
    int32_t nextLevelExp() const { return row().exp << (level - 1); }
    /// What absorbing it gives.
    int32_t totalExp() const { return nextLevelExp() + exp; }

    bool operator==(const OwnedFate&) const = default;
    SAVED_FIELDS(id, baseId, level, exp)
};

/// The main character or a companion.
struct Unit {
    RoleId id = kPlayerRole;
    std::array<std::optional<Item>, kEquipSlots> equipment;  // by part
    std::map<int8_t, OwnedFate> fates;                       // by slot, from 1
    std::array<int8_t, 4> beastLevels{};
    Attributes refining;  // what spirit refining adds
    /// A companion's own level, and its experience within it, while it trails the team; 0 once it keeps pace.
    int32_t level = 0;
    int64_t exp = 0;

    SAVED_FIELDS(id, equipment, fates, beastLevels, refining, level, exp)
};

struct PrivilegeUses {
    int32_t free = 0;
    int32_t paid = 0;

    SAVED_FIELDS(free, paid)
};

/// The player level at which each formation slot opens. The first three are the front rank.
constexpr std::array<int32_t, kFormationSlots> kSlotOpeningLevels{10, 1, 15, 25, 1, 30, 35, 20, 40};
/// The main character included.
constexpr int kLargestFormation = 5;

/// A player's character, team and belongings. The whole team shares one level.
/// What it owns is kept in lists, so that a pointer to one thing stays good while others come and go.
struct Role {
    static constexpr auto section = "role";

    int32_t id = 0;
    std::string name;
    int32_t job = 1;
    int8_t sex = kMale;
    int8_t quality = 1;
    int32_t level = 1;
    int64_t exp = 0;  // within the level

    int64_t copper = 0;
    int64_t premium = 0;
    int64_t stamina = 0;
    int64_t prestige = 0;
    int64_t fragments = 0;
    int64_t essence = 0;
    int64_t beastSouls = 0;
    int64_t contribution = 0;
    Jade jade{};

    int64_t totalCharge = 0;
    int32_t day = 0;  // to which `uses` belongs
    std::map<VipId, PrivilegeUses> uses;

    std::list<Unit> team{Unit{}};  // the main character first
    /// A slot holds `kSlotPlayer`, `kSlotEmpty` or a companion's id.
    std::array<int32_t, kFormationSlots> formation{kSlotEmpty, kSlotPlayer, kSlotEmpty, kSlotEmpty, kSlotEmpty,
                                                   kSlotEmpty, kSlotEmpty,  kSlotEmpty, kSlotEmpty};

    std::list<Item> bag;
    std::list<Item> bank;
    std::list<Item> gems;  // one stack a template
    std::list<OwnedFate> fateBag;
    int16_t bagSize = 0;
    int16_t bankSize = 10;
    int16_t fateBagSize = 10;
    /// Prizes that found no room. They arrive with the first change that makes some.
    std::vector<ItemCount> waitingItems;
    std::vector<int32_t> waitingFates;
    int32_t lastInstanceId = 0;

    std::array<int32_t, 3> fightsWon{};  // by `StageType`; they are won in order

    int32_t vipLevel() const;
    bool hasOpened(FunctionId function) const;
    /// All the experience that the role has ever gained.
    int64_t totalExp() const;
    /// A member's level and its experience within it: the team's, unless a companion trails it.
    int32_t levelOf(const Unit& unit) const { return unit.level > 0 ? unit.level : level; }
    int64_t expOf(const Unit& unit) const { return unit.level > 0 ? unit.exp : exp; }

    /// `kPlayerRole` or a companion; null for one that is not in the team.
    Unit* findUnit(RoleId unitId) { return findBy(team, unitId, &Unit::id); }
    const Unit* findUnit(RoleId unitId) const { return findBy(team, unitId, &Unit::id); }
    /// Who stands in a formation slot, counted from 0, or null.
    const Unit* unitInSlot(int slot) const;
    /// The job of the main character, or the companion's own row.
    const FighterRow& rowOf(const Unit& unit) const;

    /// By instance, wherever it lies or is worn; null for none.
    const Item* findItem(int32_t instanceId) const;
    Item* findItem(int32_t instanceId);
    const OwnedFate* findFate(int32_t instanceId) const;
    /// How many of a template the bag, or the gem bag, holds.
    int32_t countOf(int32_t itemId) const;

    Item makeItem(int32_t itemId, int32_t count = 1) { return {++lastInstanceId, itemId, count}; }
    OwnedFate makeFate(int32_t baseId) { return {++lastInstanceId, baseId}; }

    SAVED_FIELDS(id, name, job, sex, quality, level, exp, copper, premium, stamina, prestige, fragments, essence,
                 beastSouls, contribution, jade, totalCharge, day, uses, team, formation, bag, bank, gems, fateBag,
                 bagSize, bankSize, fateBagSize, waitingItems, waitingFates, lastInstanceId, fightsWon)
};

}  // namespace velmoran::server
