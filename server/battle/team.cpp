/*
 * Turns roles and lists of enemies into fighters ready for a simulation, with their attributes,
 * starting hit points, rage and skill already worked out. Each way of picking members ends in the
 * same builder, which joins a data row with its skill. The teams come out in slot order, because
 * the fight takes its turns from that order.
 */
#include "server/battle/team.h"

#include "server/role/strength.h"

namespace velmoran::server {
namespace {

constexpr int32_t kMageJob = 3;
/// Where a team without a formation of its own stands, the leader first.
constexpr std::array<int, kLargestFormation> kStandardSlots{5, 1, 3, 2, 8};

// The shape of the data file, whose rows are looked up by name.
struct SkillFile {
    std::vector<SkillRow> skills;

    SAVED_FIELDS(skills)
};

// Throws if the row names a skill that does not exist, so faulty game data stops the team from
// being built.
Fighter fighterOf(const FighterRow& row, int slot, int32_t level, Attributes attributes) {
    const SkillRow* skill = findBy(skills(), row.skill, &SkillRow::name);
    if (!skill) throw std::out_of_range("the game data has no skill " + row.skill);
    // Read before the attributes are moved into the fighter below. It serves as both the current
    // and the largest hit points.
    const int32_t hp = attributes[ATTR_HPMAX];
    // Capped before it is narrowed to a byte, so a large attribute cannot wrap round to a small
    // one.
    const auto rage = static_cast<uint8_t>(std::min(attributes[ATTR_RAGE], kFullRage));
    return {{slot, row.name, hp, hp, rage, row.id, level, static_cast<uint8_t>(row.quality)},
            row.job == kMageJob,
            std::move(attributes),
            *skill};
}

Fighter fighterOf(const Role& role, const Unit& unit, int slot) {
    Fighter fighter = fighterOf(role.rowOf(unit), slot, role.levelOf(unit), attributesOf(role, unit));
    // The player's own unit takes its name, icon and quality from the role, since these belong to
    // the player and not to the data row.
    if (unit.id == kPlayerRole) {
        fighter.unit.name = role.name;
        fighter.unit.icon = playerIcon(role.job, role.sex);
        fighter.unit.quality = role.quality;
    }
    return fighter;
}

// Needed where slots are handed out in the order 5, 1, 3, 2, 8: a team of three becomes 1, 3, 5.
Team inSlotOrder(Team team) {
    std::ranges::sort(team, {}, [](const Fighter& fighter) { return fighter.unit.slot; });
    return team;
}

}  // namespace

const std::vector<SkillRow>& skills() {
    // Loaded at the first call and kept, so references into it stay valid.
    static const auto file = loadData<SkillFile>("skills");
    return file.skills;
}

Team teamOf(const Role& role) {
    Team team;
    for (int index = 0; index < kFormationSlots; ++index) {
        // Formation indexes start at 0 and fight slots at 1. Walking them upwards already gives
        // slot order.
        if (const Unit* unit = role.unitInSlot(index)) team.push_back(fighterOf(role, *unit, index + 1));
    }
    return team;
}

Team teamOf(const Role& role, std::span<const RoleId> chosen) {
    Team team;
    for (const Unit& unit : role.team) {
        // Members are taken in the order of the role's team, not in that of the chosen ids, so the
        // first match there gets the leader's slot. Repeated ids add nobody twice.
        if (team.size() == kStandardSlots.size() || std::ranges::find(chosen, unit.id) == chosen.end()) continue;
        team.push_back(fighterOf(role, unit, kStandardSlots.at(team.size())));
    }
    return inSlotOrder(std::move(team));
}

Team enemyTeam(std::span<const int32_t> enemies, int32_t level, double strength) {
    Team team;
    for (const int32_t id : enemies) {
        const FighterRow& row = gameData().enemy(id);
        Attributes attributes = baseAttributes(row, level);
        for (const auto [attribute, value] : attributes.list()) {
            // Rates stay as they are, as they are percentages and not amounts. An attack of 250 at
            // strength 1.15 becomes 287, with the fraction dropped.
            if (!isRate(attribute)) attributes[attribute] = static_cast<int32_t>(value * strength);
        }
        // More enemies than there are standard slots make this throw.
        team.push_back(fighterOf(row, kStandardSlots.at(team.size()), level, std::move(attributes)));
    }
    return inSlotOrder(std::move(team));
}

}  // namespace velmoran::server
