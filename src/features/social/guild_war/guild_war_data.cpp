/*
 * Keeps the guild war bracket and answers lookups between guild ids and slots. A bracket reply
 * goes through `load`, which replaces the guild list first, because the byes it then adds are
 * found by searching that list. The clock estimate at the end stands apart from this state and
 * works on its arguments alone.
 */
#include "features/social/guild_war/guild_war_data.h"

#include <algorithm>

#include "model/model.h"

namespace velmoran {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kMinuteMs = 60'000;

}  // namespace

GuildWarData& guildWarData() {
    return roleState<GuildWarData>();
}

FrmGuildWarsInfoData& frmGuildWarsInfoData() {
    return roleState<FrmGuildWarsInfoData>();
}

FrmGuildWarsCheckData& frmGuildWarsCheckData() {
    return roleState<FrmGuildWarsCheckData>();
}

void GuildWarData::load(const guildBattle_InterfaceResponse& reply) {
    guildType = reply.guildType;
    servertime = reply.servertime;
    timeInterval = reply.timeInterval;
    guildList = reply.guilds;
    const int n = guildCount();
    // A bye carries the guild in a slot, counted from 1, on to the next round, when that slot holds one.
    const auto byeFor = [this](int slot, std::vector<GuildWarWinner>& round) {
        if (const GuildWarEntry* entry = getGuildData(slot - 1)) round.push_back({entry->guildId, 0});
    };
    eightGuildList = reply.eight;
    // Taken from the reply, so a bye is not counted: with 6 guilds and 3 winners sent, the list
    // holds 4 once slot 6 is added, and the size stays 3.
    eightGuildSize = static_cast<int32_t>(reply.eight.size());
    // True for 6, 10 and 14 guilds, where the guild in the last slot is added to both of the next
    // two rounds.
    const bool oddPair = n % 4 == 2 && n != 2;
    if (oddPair) byeFor(n, eightGuildList);
    fourGuildList = reply.four;
    fourGuildSize = static_cast<int32_t>(reply.four.size());
    if (oddPair || n == 12) {
        byeFor(n, fourGuildList);
    } else if (n == 11) {
        byeFor(10, fourGuildList);
    }
    twoGuildList = reply.two;
    twoGuildSize = static_cast<int32_t>(reply.two.size());
    championList = reply.champion;
    championSize = static_cast<int32_t>(reply.champion.size());
    if (reply.reigning) champion = reply.reigning;
}

// The pointer leads into `guildList` and must not be kept across a `load`.
const GuildWarEntry* GuildWarData::getGuildData(int posIndex) const {
    const auto found = std::ranges::find(guildList, posIndex, &GuildWarEntry::guildPosIndex);
    return found != guildList.end() ? &*found : nullptr;
}

int GuildWarData::getGuildIndex(int32_t guildId) const {
    const auto found = std::ranges::find(guildList, guildId, &GuildWarEntry::guildId);
    return found != guildList.end() ? found->guildPosIndex + 1 : -1;
}

int32_t GuildWarData::getGuildId(int slot) const {
    const GuildWarEntry* entry = getGuildData(slot - 1);
    return entry ? entry->guildId : -1;
}

ServerTimeOfDay estimateServerTime(int64_t serverMs, int64_t deviceMs, int deviceHour, int deviceMinute) {
    int64_t difference = serverMs - deviceMs;
    // Brings the difference into 0 up to one day, rounding down for negatives: -1000 ms becomes
    // 86,399,000, which is 23 hours and 59 minutes, so a device at 10:00 gives 9:59.
    difference -= kDayMs * (difference >= 0 ? difference / kDayMs : (difference - kDayMs + 1) / kDayMs);
    const int hours = static_cast<int>(difference / kHourMs);
    const int minutes = static_cast<int>(difference % kHourMs / kMinuteMs);
    int minute = deviceMinute + minutes;
    // Takes the carry from `minute` before the next line wraps it.
    const int hour = (deviceHour + hours + minute / 60) % 24;
    minute %= 60;
    return {hour, minute};
}

}  // namespace velmoran
