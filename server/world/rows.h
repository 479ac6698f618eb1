#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/game_function.h"
#include "protocol/item.h"
#include "protocol/progress_id.h"
#include "server/world/attributes.h"
#include "server/world/goods.h"

// The rows of the tables in data/.

namespace velmoran::server {

/// How fast a fighter grows with its level; 100 is a hero's measure.
struct Talent {
    int32_t power = 0;
    int32_t skill = 0;
    int32_t magic = 0;
    int32_t vitality = 0;

    SAVED_FIELDS(power, skill, magic, vitality)
};

/// One of the player's jobs, a companion or a monster. The id of the last two is that of their figure.
struct FighterRow {
    int32_t id = 0;
    std::string name;
    int32_t job = 0;
    int8_t quality = 0;  // counts from 0
    Talent talent;
    std::string skill;
    std::string skillDesc;
    std::string legend;

    SAVED_FIELDS(id, name, job, quality, talent, skill, skillDesc, legend)
};

struct ItemRow {
    int32_t id = 0;
    std::string kind;
    std::string name;
    int32_t icon = 0;
    int8_t quality = 0;
    int32_t price = 0;  // copper, when sold
    std::string desc;

    // Equipment and gems
    int16_t level = 0;      // the wearer's least level, or the gem's own
    Attributes attributes;  // before any enhancement
    int8_t part = 0;
    std::vector<int32_t> jobs;
    GemKind gem{};

    // Designs
    int32_t upgrades = 0;
    int32_t makes = 0;
    std::vector<ItemCount> materials;

    // Boxes, gifts and purses
    Prize contents;

    ItemType type() const;
    int32_t stackLimit() const;

    SAVED_FIELDS(id, kind, name, icon, quality, price, desc, level, attributes, part, jobs, gem, upgrades, makes,
                 materials, contents)
};

struct FateRow {
    int32_t id = 0;
    std::string name;
    int32_t icon = 0;
    int8_t quality = 0;
    int32_t exp = 0;        // what it is worth at level 1
    int32_t fragments = 0;  // its price in the fate shop
    int32_t essence = 0;    // its price there when it has none in fragments; 0 for both when it is not for sale
    Attributes attributes;  // for each level
    std::string desc;

    SAVED_FIELDS(id, name, icon, quality, exp, fragments, essence, attributes, desc)
};

struct LevelRow {
    int32_t level = 0;
    int64_t exp = 0;  // to the next level
    int32_t staminaCap = 0;
    int32_t staminaGift = 0;  // on reaching this one

    SAVED_FIELDS(level, exp, staminaCap, staminaGift)
};

struct FunctionRow {
    FunctionId id{};
    std::string title;
    int32_t level = 0;  // at which it opens

    SAVED_FIELDS(id, title, level)
};

struct VipLevelRow {
    int32_t level = 0;
    int64_t charge = 0;
    std::string desc;  // "|" parts the lines, and "<c>" marks one out

    SAVED_FIELDS(level, charge, desc)
};

/// Values that each hold from their key up to the next.
using Steps = std::map<int32_t, int32_t>;

/// 0 below the first step.
int32_t stepAt(const Steps& steps, int32_t key);

struct PrivilegeRow {
    VipId id{};
    std::string name;
    Steps free;    // by VIP level
    Steps paid;    // by VIP level; for a privilege that is not counted, the figure that its screen looks for
    Steps prices;  // premium currency, by the number of the paid use

    SAVED_FIELDS(id, name, free, paid, prices)
};

struct BeastRow {
    int8_t id = 0;
    std::string name;
    Attributes perLevel;

    SAVED_FIELDS(id, name, perLevel)
};

/// What raising a divine beast to `level` takes.
struct BeastLevelRow {
    int32_t level = 0;
    int32_t souls = 0;
    int32_t copper = 0;
    int32_t playerLevel = 0;

    SAVED_FIELDS(level, souls, copper, playerLevel)
};

struct Drop {
    int32_t id = 0;
    int32_t chance = 0;  // per cent

    SAVED_FIELDS(id, chance)
};

struct StageRow {
    int32_t id = 0;  // its place in the chapter, from 1
    std::string name;
    int32_t level = 0;
    int32_t icon = 0;
    // For each fight won
    int32_t copper = 0;
    int32_t exp = 0;
    std::vector<Drop> drops;
    /// The enemies of each fight, the leader first: monsters, or companions met as foes.
    std::array<std::vector<int32_t>, kFightsPerStage> fights;
    std::string desc;

    SAVED_FIELDS(id, name, level, icon, copper, exp, drops, fights, desc)
};

struct ChapterRow {
    int32_t id = 0;
    std::string name;
    int32_t battlefield = 0;  // the picture behind its fights
    std::vector<StageRow> stages;

    SAVED_FIELDS(id, name, battlefield, stages)
};

/// A role in outline: a bot, or what a player starts with.
struct RoleSketch {
    int32_t id = 0;
    std::string name;
    int32_t job = 1;
    int8_t sex = 1;
    int32_t level = 1;
    int32_t vip = 0;
    std::vector<int32_t> companions;
    std::map<int32_t, int32_t> trailing;  // the own levels of companions below the team's
    // What each member of the team wears
    int32_t gear = 0;  // the level of its grade; 0 for none
    int16_t enhanced = 1;
    int32_t gems = 0;  // their level; 0 for none
    std::vector<int32_t> fates;
    /// Slots, from 1, whose starter piece of the role's job waits in its bag, ahead of the belongings.
    std::vector<int32_t> spareSlots;

    int16_t bagSize = 30;
    std::array<int32_t, 3> stagesPassed{};  // by `StageType`
    Prize belongings;

    SAVED_FIELDS(id, name, job, sex, level, vip, companions, trailing, gear, enhanced, gems, fates, spareSlots, bagSize,
                 stagesPassed, belongings)
};

}  // namespace velmoran::server
