/*
 * Builds a complete role from a sketch. makeRole fills in the plain figures first, then hands out
 * items and companions through receive, places the companions and finally dresses the team. That
 * order matters: trailing levels and outfits go to units found in the team, so the companions have
 * to be handed over before either step. equipmentFor picks the pieces that dress puts on.
 */
#include "server/role/outfit.h"

#include <fmt/format.h>

#include "protocol/starter_gear.h"
#include "server/role/ledger.h"

namespace velmoran::server {
namespace {

constexpr int32_t kMagicJob = 3;

GemKind gemFor(int32_t job, int part) {
    const GemKind attack = job == kMagicJob ? ATTR_GEMSTONE_MAGICACT : ATTR_GEMSTONE_POWERACT;
    const std::array<GemKind, kEquipSlots> byPart{
        attack, attack, ATTR_GEMSTONE_HP, ATTR_GEMSTONE_MAGIC, ATTR_GEMSTONE_POWER, ATTR_GEMSTONE_STRIKE};
    return byPart.at(part);
}

void dress(Role& role, Unit& unit, const RoleSketch& sketch) {
    const int32_t job = role.rowOf(unit).job;
    // A gear grade of 0 leaves the unit without equipment, though its fates are still added below.
    for (int part = 0; part < kEquipSlots && sketch.gear > 0; ++part) {
        Item piece = role.makeItem(equipmentFor(job, part, sketch.gear).id);
        piece.level = sketch.enhanced;
        // When no gem of that kind and level exists, the first socket simply keeps its default,
        // empty.
        if (const ItemRow* gem = gameData().findGem(gemFor(job, part), sketch.gems)) piece.sockets[0] = gem->id;
        unit.equipment.at(part) = piece;
    }
    int8_t slot = 0;
    // The slot is raised before use, so the first fate lands in slot 1.
    for (const int32_t fate : sketch.fates) unit.fates[++slot] = role.makeFate(fate);
}

}  // namespace

Role makeRole(const RoleSketch& sketch) {
    Role role{.id = sketch.id,
              .name = sketch.name,
              .job = sketch.job,
              .sex = sketch.sex,
              .quality = gameData().jobs.get(sketch.job).quality,
              .level = sketch.level,
              .totalCharge = gameData().vipLevels.at(sketch.vip).charge,
              .bagSize = sketch.bagSize};
    std::ranges::transform(sketch.stagesPassed, role.fightsWon.begin(),
                           [](int32_t stages) { return stages * kFightsPerStage; });
    for (const int32_t slot : sketch.spareSlots) {
        if (const std::optional<int32_t> piece = starter_gear::itemFor(sketch.job, slot)) {
            receive(role, {.items = {{.id = *piece}}});
        }
    }
    receive(role, sketch.belongings);
    receive(role, {.companions = sketch.companions});
    for (const int32_t companion : sketch.companions) placeInFormation(role, companion);
    for (const auto& [companion, level] : sketch.trailing) {
        // Unit level 0 means the team's level. For a role of level 40, an entry of 30 is stored,
        // while one of 40 leaves the companion sharing the team's level.
        if (Unit* unit = role.findUnit(companion); unit && level < role.level) unit->level = level;
    }
    for (Unit& unit : role.team) dress(role, unit, sketch);
    return role;
}

const ItemRow& equipmentFor(int32_t job, int part, int32_t gradeLevel) {
    for (const ItemRow& row : gameData().items) {
        if (row.part == part && row.level == gradeLevel && positionOf(row.jobs, job)) return row;
    }
    throw std::out_of_range(fmt::format("job {} has no equipment of level {} for part {}", job, gradeLevel, part));
}

void placeInFormation(Role& role, int32_t companion) {
    // The main character's slot counts as taken, so four companions fill the formation.
    if (kFormationSlots - std::ranges::count(role.formation, kSlotEmpty) >= kLargestFormation) return;
    for (size_t slot = 0; slot < kFormationSlots; ++slot) {
        // At level 1 only slots 1 and 4 are open and the main character starts in 1, so the first
        // companion goes to 4.
        if (role.formation[slot] == kSlotEmpty && role.level >= kSlotOpeningLevels[slot]) {
            role.formation[slot] = companion;
            return;
        }
    }
}

}  // namespace velmoran::server
