#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/guild_war.h"

namespace velmoran {

/// The week's war as the last bracket reply told it: who stands in which of the sixteen slots, the winners of each
/// round with the ids of their battles, the phase, the server's clock and the reigning champion.
struct GuildWarData {
    static constexpr int kSlots = 16;

    int8_t guildType = 0;
    int64_t servertime = 0;  // ms
    int32_t timeInterval = 0;
    std::vector<GuildWarEntry> guildList;
    std::vector<GuildWarWinner> eightGuildList;
    std::vector<GuildWarWinner> fourGuildList;
    std::vector<GuildWarWinner> twoGuildList;
    std::vector<GuildWarWinner> championList;
    int32_t eightGuildSize = 0, fourGuildSize = 0, twoGuildSize = 0, championSize = 0;
    /// Kept from the last reply that brought one.
    std::optional<GuildWarChampion> champion;

    /// Replaces the bracket and its rounds, adding the byes that carry a guild without an opponent onwards.
    void load(const guildBattle_InterfaceResponse& reply);

    /// The guild in a slot, counted from 0.
    const GuildWarEntry* getGuildData(int posIndex) const;
    /// The slot of a guild, from 1, or -1.
    int getGuildIndex(int32_t guildId) const;
    /// The guild in a slot counted from 1, or -1.
    int32_t getGuildId(int slot) const;
    int guildCount() const { return static_cast<int>(guildList.size()); }
};

/// The fighters of the war guild asked for last.
struct FrmGuildWarsInfoData {
    std::vector<GuildWarFighter> dataList;
};

/// The battles of the match asked for last.
struct FrmGuildWarsCheckData {
    std::vector<GuildWarBattleRow> frmCheckDataList;
};

GuildWarData& guildWarData();
FrmGuildWarsInfoData& frmGuildWarsInfoData();
FrmGuildWarsCheckData& frmGuildWarsCheckData();

/// The server's hour and minute, guessed from its clock at the bracket reply and the device's. Minutes carry into the
/// hour and both wrap, as on a clock: unwrapped, a device clock a second ahead of the server's would read a day late.
struct ServerTimeOfDay {
    int hour = 0;
    int minute = 0;
};
ServerTimeOfDay estimateServerTime(int64_t serverMs, int64_t deviceMs, int deviceHour, int deviceMinute);

}  // namespace velmoran
