#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/skill_cfg.h"
#include "content/talk_item.h"
#include "protocol/battle.h"

namespace velmoran {

/// Both sides at one point of a battle, and, in a scripted one, who enters with a glow.
struct FormationSetup {
    FormationBlock block;
    std::optional<std::array<bool, 9>> leftBorns;
    std::optional<std::array<bool, 9>> rightBorns;

    bool hasBorns() const { return leftBorns || rightBorns; }
};

/// One step of a replay: one unit's action on its targets, or a scripted step of the prologue.
struct BattleFilm {
    enum Type : int8_t {
        TYPE_NOP = -1,
        TYPE_TALK = 0,
        TYPE_ATTACK = 1,
        TYPE_FORMATION = 2,
        TYPE_STARS_BORN = 3,
        TYPE_BG_MUSIC = 4,
        TYPE_CLEAR_MASK = 5,
        TYPE_CARTOON = 6,
    };

    Type type = TYPE_NOP;
    FilmRecord record;
    /// From 1, in target order: the last target that is hit critically; -1 for none.
    int lastCritIndex = -1;

    std::vector<TalkItem> talkData;
    std::optional<FormationSetup> formation;
    std::string music;

    /// An action, as the server sent it. A target named twice takes its later record in both places.
    static BattleFilm attack(FilmRecord record);
    static BattleFilm talk(std::vector<TalkItem> lines);
    static BattleFilm of(Type type) { return {.type = type}; }

    PositionId source() const { return record.source; }
    const std::string& skillName() const { return record.skill.skillName; }
    bool isSkill() const { return !skillName().empty(); }
    AttackBound skillBound() const { return record.skill.skillBound.value_or(ATTACK_BOUND_SINGLE); }
    int targetCount() const { return static_cast<int>(record.targets.size()); }
    /// From 1.
    TargetRecord& targetData(int index) { return record.targets.at(index - 1); }
    const TargetRecord& targetData(int index) const { return record.targets.at(index - 1); }

    /// Null for a plain attack, or a skill without a row.
    const SkillCfg* skillCfg() const { return isSkill() ? SkillCfg::find(record.skill.skillId) : nullptr; }
    bool hasSkillEffect() const;
    void initLastCritIndex();
};

}  // namespace velmoran
