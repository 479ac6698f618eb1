#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/fields.h"

namespace velmoran {

enum Side : int8_t { SIDE_LEFT = 0, SIDE_RIGHT = 1 };

/// A slot on a side: 1 to 9 on the left, the player's side, and 129 to 137 on the right.
using PositionId = uint8_t;

constexpr int kLanes = 3;
constexpr int kRanks = 3;
constexpr int kRightSideBit = 128;

constexpr PositionId positionId(Side side, int slot) {
    return static_cast<PositionId>(side == SIDE_RIGHT ? slot + kRightSideBit : slot);
}
constexpr Side sideOf(PositionId id) {
    return (id & kRightSideBit) != 0 ? SIDE_RIGHT : SIDE_LEFT;
}
constexpr int slotOf(PositionId id) {
    return id & 15;
}
constexpr int slotAt(int rank, int lane) {
    return kLanes * (rank - 1) + lane;
}
/// The rank, from 1 at the front.
constexpr int getRowIndex(PositionId id) {
    return (slotOf(id) - 1) / kLanes + 1;
}
/// The lane, from 1 at the top.
constexpr int getColIndex(PositionId id) {
    return (slotOf(id) - 1) % kLanes + 1;
}

/// From this rage on a unit uses its skill.
constexpr int kSkillRage = 100;
constexpr int kFullRage = 150;
constexpr int kLastRound = 30;

/// Whom a skill reaches. A row is a rank, and a line a lane.
enum AttackBound : int32_t {
    ATTACK_BOUND_SINGLE = 0,
    ATTACK_BOUND_ALL = 1,
    ATTACK_BOUND_ROW = 2,
    ATTACK_BOUND_LINE = 3,
    ATTACK_BOUND_LINE_FROMBACK = 4,
    ATTACK_BOUND_ATTR_TOP = 5,
    ATTACK_BOUND_ATTR_LOW = 6,
};

enum UnitStatus : uint8_t { STATUS_NULL = 0, STATUS_DIE = 1, STATUS_STUN = 2, STATUS_TEMPT = 4, STATUS_SLEEP = 8 };

/// Whether the attacker walks up to its target or acts where it stands.
enum FilmLocation : int8_t { LOCATION_TARGET = 0, LOCATION_ORI = 1 };

/// 0 is a buff without a name.
using BuffId = uint8_t;

/// What a film says of its skill. A plain attack has no name.
struct SkillText {
    std::string skillName;
    std::optional<int32_t> skillId;
    std::optional<AttackBound> skillBound;

    /// From "name|id|bound". A part that is no number stays unset.
    static SkillText parse(std::string_view text);
    std::string text() const;

    void fields(auto& io) {
        std::string joined = text();
        io(utf(joined));
        if (io.reading) *this = parse(joined);
    }
};

/// What an action does to one of its targets.
struct TargetRecord {
    PositionId id = 0;
    uint8_t crit = 0;
    uint8_t hit = 1;
    uint8_t block = 0;
    int32_t damage = 0;  // the change of hit points: a heal is positive
    uint8_t rage = 0;    // afterwards
    UnitStatus state = STATUS_NULL;
    std::vector<BuffId> tarProChangeAdd;
    std::vector<BuffId> tarProChangeDec;

    bool isCrit() const { return crit == 1; }
    bool isHit() const { return hit == 1; }
    bool isBlocked() const { return block == 1; }
};

/// One unit's action.
struct FilmRecord {
    PositionId source = 0;
    FilmLocation location = LOCATION_TARGET;
    uint8_t sourceMp = 0;
    SkillText skill;
    std::vector<TargetRecord> targets;
    int8_t huiHeShu = 1;  // the round
    std::vector<BuffId> atkProChangeAdd;
    std::vector<BuffId> atkProChangeDec;

    void fields(auto& io) {
        // The targets travel as one list for each of their fields.
        const auto each = [&](auto member) {
            for (TargetRecord& target : targets) io(target.*member);
        };
        io(source, location, sourceMp, skill);
        io(list<int8_t>(targets, [](TargetRecord& target) -> auto& { return target.id; }));
        each(&TargetRecord::crit);
        each(&TargetRecord::hit);
        each(&TargetRecord::block);
        each(&TargetRecord::damage);
        each(&TargetRecord::rage);
        each(&TargetRecord::state);
        io(huiHeShu, list<int8_t>(atkProChangeAdd), list<int8_t>(atkProChangeDec));
        for (TargetRecord& target : targets) io(list<int8_t>(target.tarProChangeAdd));
        for (TargetRecord& target : targets) io(list<int8_t>(target.tarProChangeDec));
    }
};

}  // namespace velmoran
