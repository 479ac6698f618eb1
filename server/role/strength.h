#pragma once

#include <span>

#include "server/role/role.h"

namespace velmoran::server {

/// What a fighter has at a level with nothing on: all there is to a monster.
Attributes baseAttributes(const FighterRow& fighter, int32_t level);
/// What a piece gives at its enhancement, without its gems.
Attributes bonusOf(const Item& piece);
Attributes bonusOf(const OwnedFate& fate);
/// With equipment, gems, fates, divine beasts and refining.
Attributes attributesOf(const Role& role, const Unit& unit);

/// The client is sent these, and so arrives at the same fight power.
std::span<const FightPowerWeight> fightPowerWeights();
int32_t fightPowerOf(const Attributes& attributes);
/// Of those who stand in the formation.
int32_t fightPowerOf(const Role& role);

}  // namespace velmoran::server
