#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/fate.h"
#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// Names one of the player's units in a message: `kPlayerRole` or a companion's id.
using RoleId = int32_t;
constexpr RoleId kPlayerRole = -1;
/// Stands in for the wearer of a piece that lies in the bag.
constexpr RoleId kSpareBagRole = -2;

/// The `iconId` of a figure that is drawn by job and sex.
constexpr int32_t kPlayerFigure = -1;

constexpr int8_t kFemale = 0;
constexpr int8_t kMale = 1;

constexpr int kEquipSlots = 6;
constexpr int kFateSlots = 8;

/// Who a unit is. The player and a companion send these in different orders, and neither sends all.
struct UnitProfile {
    int32_t id = 0;
    std::string name;
    int8_t sex = kFemale;
    int32_t jobId = 0;
    std::string jobTitle;
    int8_t quality = 0;
    int32_t portraitId = -1;
    int32_t iconId = kPlayerFigure;
    std::string skill;
    std::string skillDesc;
    int64_t exp = 0;
    int64_t levelUpExp = 0;
    int32_t guildId = 0;
    std::string guild;
    std::string guildJob;
    std::vector<int8_t> deityBeastLevel;  // beast kind 1 first
};

struct WornItem {
    std::optional<ItemRecord> item;

    void fields(auto& io) { io(flagged(item)); }
};

struct WornFate {
    int8_t slot = 0;  // counts from 1
    std::optional<Fate> fate;

    void fields(auto& io) { io(slot, flagged(fate)); }
};

/// What the player and the companions have in common.
struct UnitRecord {
    UnitProfile profile;
    std::vector<AttrValue> attributes;
    std::array<WornItem, kEquipSlots> equipment;  // by part
    std::vector<WornFate> fates;
};

/// A member of a team; in another player's team, also that player.
struct PetRecord {
    UnitRecord unit;
    int32_t baseMonsterId = 0;  // the template; for a player figure, its sex

    void fields(auto& io) {
        auto& who = unit.profile;
        io(who.id, utf(who.name), baseMonsterId, who.portraitId, who.iconId, who.exp, who.levelUpExp, utf(who.skill),
           utf(who.skillDesc), who.jobId, utf(who.jobTitle), who.quality, utf(who.guild), utf(who.guildJob),
           list<int8_t>(unit.attributes), unit.equipment, list<int8_t>(unit.fates), list<int8_t>(who.deityBeastLevel));
    }
};

struct UnitProperty {
    enum class Type : int8_t { ExpGained = 1, Exp = 2, LevelUpExp = 3, Level = 4 };

    Type type{};
    int64_t value = 0;

    void fields(auto& io) {
        io(type);
        if (type == Type::ExpGained || type == Type::Level) io(as<int32_t>(value));
        if (type == Type::Exp || type == Type::LevelUpExp) io(value);
    }
};

/// A unit has gained experience or levels, or its attributes have changed.
struct USER_UnitPropertyInfo {
    static constexpr MessageId id = Protocol::USER_UnitPropertyInfo;
    RoleId role = kPlayerRole;
    std::vector<UnitProperty> properties;
    std::vector<AttrValue> attributes;

    void fields(auto& io) { io(role, blob(untilEnd(properties)), blob(list<int8_t>(attributes))); }
};

}  // namespace velmoran
