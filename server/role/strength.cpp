/*
 * Builds a fighter's attributes from its row, level and gear, then weighs them into one fight
 * power. baseAttributes gives the bare fighter, and attributesOf adds to it what wornBy collects,
 * the refining and the divine beasts. fightPowerOf weighs the finished sum by kWeights, the same
 * table that fightPowerWeights hands out.
 */
#include "server/role/strength.h"

namespace velmoran::server {
namespace {

constexpr double kGainPerEnhancement = 0.05;
constexpr int32_t kFateExpPerPower = 10;

constexpr std::array<FightPowerWeight, 17> kWeights{{
    {ATTR_HPMAX, 0.25F},
    {ATTR_POWERATK, 1},
    {ATTR_SKILLATK, 0.75F},
    {ATTR_MAGICATK, 1},
    {ATTR_POWERDEF, 1},
    {ATTR_SKILLDEF, 1},
    {ATTR_MAGICDEF, 1},
    {ATTR_CRITICAL, 10},
    {ATTR_HIT, 10},
    {ATTR_BREAK, 10},
    {ATTR_KILL, 10},
    {ATTR_RESILIENCE, 10},
    {ATTR_DOGEG, 10},
    {ATTR_PARRY, 10},
    {ATTR_HEALTH, 10},
    {ATTR_ACTIONVALUE, 2},
    {ATTR_RAGE, 4},
}};

/// The rates, in per cent, in which each job excels.
struct JobRates {
    int32_t critical;
    int32_t dodge;
    int32_t parry;
};
// Ordered by job, so job 1 has 5 critical, 2 dodge and 12 parry.
constexpr std::array<JobRates, 3> kJobRates{{{5, 2, 12}, {12, 8, 2}, {8, 5, 2}}};

Attributes wornBy(const Unit& unit) {
    Attributes sum;
    for (const auto& piece : unit.equipment) {
        if (!piece) continue;
        sum += bonusOf(*piece);
        for (const int32_t gem : piece->sockets) {
            // A socket of 0 or less holds no gem and is skipped before the lookup.
            if (gem > 0) sum += gameData().items.get(gem).attributes;
        }
    }
    // Set even without fates, so that taking off the last one is pushed too.
    sum[ATTR_FATEEXP] = 0;
    for (const auto& [slot, fate] : unit.fates) {
        sum += bonusOf(fate);
        sum[ATTR_FATEEXP] += fate.totalExp() / kFateExpPerPower;
    }
    return sum;
}

}  // namespace

// The job must be 1 to 3, since `at` throws for any other. Growth is integer division: a talent of
// 50 gives 25 at level 1 and 50 at level 11.
Attributes baseAttributes(const FighterRow& fighter, int32_t level) {
    // Every ten levels add what the fighter had at level 1.
    const auto grown = [level](int32_t talent) { return talent * (level + 9) / 20; };
    const int32_t power = grown(fighter.talent.power);
    const int32_t skill = grown(fighter.talent.skill);
    const int32_t magic = grown(fighter.talent.magic);
    const JobRates& rates = kJobRates.at(fighter.job - 1);

    Attributes base;
    // The client keeps what a push leaves out, so every attribute that can be gained and lost again is listed.
    for (const FightPowerWeight& weight : kWeights) base[weight.id] = 0;
    // These must follow the loop above, which would set most of them back to 0.
    base[ATTR_LEVEL] = level;
    base[ATTR_POWER] = power;
    base[ATTR_SKILL] = skill;
    base[ATTR_MAGIC] = magic;
    // The growth is rounded down before it is multiplied: a vitality of 15 at level 1 gives 7, and
    // so 84 hit points rather than 90.
    base[ATTR_HPMAX] = grown(fighter.talent.vitality) * 12;
    base[ATTR_POWERATK] = power * 3;
    base[ATTR_SKILLATK] = skill * 3;
    base[ATTR_MAGICATK] = magic * 3;
    base[ATTR_POWERDEF] = power / 2;
    base[ATTR_SKILLDEF] = skill / 2;
    base[ATTR_MAGICDEF] = magic / 2;
    base[ATTR_CRITICAL] = rates.critical;
    base[ATTR_DOGEG] = rates.dodge;
    base[ATTR_PARRY] = rates.parry;
    base[ATTR_ACTIONVALUE] = skill / 4;
    base[ATTR_RAGE] = kNeutralRage;
    return base;
}

Attributes bonusOf(const Item& piece) {
    // Level 1 is the bare piece with a factor of 1; level 5 gives 1.2.
    return piece.row().attributes.scaled(1 + kGainPerEnhancement * (piece.level - 1));
}

Attributes bonusOf(const OwnedFate& fate) {
    return fate.row().attributes.scaled(fate.level);
}

Attributes attributesOf(const Role& role, const Unit& unit) {
    Attributes sum = baseAttributes(role.rowOf(unit), role.levelOf(unit));
    sum += wornBy(unit);
    sum += unit.refining;
    // Beast ids count from 1 and the levels from 0, hence the shift. `at` throws for a beast that
    // the unit has no level for.
    for (const BeastRow& beast : gameData().beasts) sum += beast.perLevel.scaled(unit.beastLevels.at(beast.id - 1));
    return sum;
}

std::span<const FightPowerWeight> fightPowerWeights() {
    return kWeights;
}

int32_t fightPowerOf(const Attributes& attributes) {
    return static_cast<int32_t>(fightPower(kWeights, [&](AttrId id) { return attributes[id]; }));
}

int32_t fightPowerOf(const Role& role) {
    int32_t sum = 0;
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        if (const Unit* unit = role.unitInSlot(slot)) sum += fightPowerOf(attributesOf(role, *unit));
    }
    // Each unit's power was cut to a whole number before it was added.
    return sum;
}

}  // namespace velmoran::server
