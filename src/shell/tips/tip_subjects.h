#pragma once

#include "model/escort.h"
#include "model/game_item.h"
#include "model/prize.h"
#include "shell/tips/tip.h"

// What can have a tip, and the tip of each.
namespace velmoran {

/// A player, as any list of them describes one.
struct PlayerCard {
    int32_t id = 0;
    std::string name;
    int quality = 0;
    int vipLevel = 0;
    int level = 0;
    std::string guild;
    std::string guildJob;
    int jobId = 0;
    int sex = 0;

    /// From a record with fields of the same names.
    static PlayerCard of(const auto& row) {
        return {row.id, row.name, row.quality, row.vipLevel, row.level, row.guild, row.guildJob, row.jobId, row.sex};
    }
};

struct Biography {
    std::string text;
};

/// A gem that is no item: one in a socket, or a row of the gem table.
struct GemCard {
    GemKind kind{};
    int level = 0;
    int32_t gemAttr = 0;
    int quality = 0;  // as an item's
    int32_t iconId = 0;
};

Tip tipOf(const GameItem& item, const TipContext& context);
Tip tipOf(const ItemRecord& item, const TipContext& context);
Tip tipOf(const GemCard& gem, const TipContext& context);
Tip tipOf(const FortuneSign& sign, const TipContext& context);
Tip tipOf(const Fate& fate, const TipContext& context);
Tip tipOf(const Prize& prize, const TipContext& context);

Tip tipOf(const PlayerCard& other, const TipContext& context);
Tip tipOf(const CompanionData& companion, const TipContext& context);
Tip tipOf(const Biography& biography, const TipContext& context);
/// The kind that the tip names: the four lesser treasures as they are, and wealth for any other figure.
TreasureQuality convoyKind(const TotalPlayerInfo& convoy);
/// Its time follows the same owner's convoy in `attendActivityData()`.
Tip tipOf(const TotalPlayerInfo& convoy, const TipContext& context);

}  // namespace velmoran
