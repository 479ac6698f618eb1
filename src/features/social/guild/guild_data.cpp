/*
 * Holds the state that the guild screens share and turns the server's replies into rows. Members
 * and applicants arrive as parallel columns, which load and the two smaller loaders join by index
 * into one struct for each id. The accessors return references to state kept by roleState, so
 * callers change it in place. The hub's badge is derived from the player's guild, the donation
 * state and the applicants, so updateGuildBadge has to be called after any of these changes.
 */
#include "features/social/guild/guild_data.h"

#include <algorithm>

#include "model/badges.h"
#include "model/player.h"
#include "model/signals.h"

namespace velmoran {
namespace {

// A column shorter than the ids gives a default value instead of a read past its end: with 5 ids
// and 3 levels, the last two rows get level 0.
template <class T>
T entry(const std::vector<T>& column, size_t index) {
    return index < column.size() ? column[index] : T{};
}

// Bytes are read as signed, so a stored 255 comes out as -1.
int8_t entry(const Bytes& column, size_t index) {
    return index < column.size() ? static_cast<int8_t>(column[index]) : int8_t{0};
}

// The member pointer says which field holds the id, so one search serves both row types. The
// remaining rows keep their order.
template <class Row>
bool removeFirst(std::vector<Row>& rows, int32_t id, int32_t Row::*key) {
    const auto found = std::ranges::find(rows, id, key);
    if (found == rows.end()) return false;
    rows.erase(found);
    return true;
}

}  // namespace

GuildQunyingData& guildQunyingData() {
    return roleState<GuildQunyingData>();
}

DonateData& donateData() {
    return roleState<DonateData>();
}

GuildState& guildState() {
    return roleState<GuildState>();
}

void GuildQunyingData::addActivities(const std::vector<GuildActivityRow>& rows) {
    activityData.insert(activityData.end(), rows.begin(), rows.end());
    if (activityData.size() > kMostActivities) {
        // Drops from the front, where the oldest rows are: 95 rows plus 10 new ones make 105, and
        // the first 5 go. The size test above keeps the subtraction from end() within the vector.
        activityData.erase(activityData.begin(), activityData.end() - kMostActivities);
    }
}

void GuildQunyingData::load(const Guild_MyListResponse& reply) {
    playerData.clear();
    applicantsData.clear();
    // The reply's activity rows are not read here, so the new guild starts with none until
    // addActivities runs.
    activityData.clear();
    guildID = reply.guildID;
    guildLevel = reply.guildLevel;
    guildName = reply.guildName;
    guildHost = reply.guildHost;
    guildExp = reply.guildExp;
    guildNextLevelNeedExp = reply.guildNextLevelNeedExp;
    guildSize = reply.guildSize;
    guildSizeMax = reply.guildSizeMax;
    guildBulletin = reply.guildBulletin;
    guildPlayersMax = reply.guildPlayersMax;
    guildPlayersInPage = reply.guildPlayersInPage;
    guildPage = reply.guildPage;
    guildApplicantsMax = reply.guildApplicantsMax;
    guildApplicantsInPage = reply.guildApplicantsInPage;
    guildApplicantsPageCurrent = reply.guildApplicantsPageCurrent;
    donateData = reply.donateData;
    isDeleteGuild = reply.isDeleteGuild;
    // Has to follow the assignment of guildName, which loadMembers copies into the string its rows
    // share.
    loadMembers(reply.members);
    loadApplicants(reply.applicants);
}

void GuildQunyingData::loadMembers(const GuildMemberColumns& c) {
    playerData.clear();
    const auto guild = std::make_shared<const std::string>(guildName);
    // The ids column alone decides how many rows there are; surplus entries in other columns are
    // ignored.
    for (size_t i = 0; i < c.ids.size(); ++i) {
        playerData.push_back({.guildPlayersID = c.ids[i],
                              .level = entry(c.levels, i),
                              .name = entry(c.names, i),
                              .nameCol = entry(c.nameColours, i),
                              .guildPlayersDonateAll = entry(c.donateAll, i),
                              .guildPlayersDonateToday = entry(c.donateToday, i),
                              .guildPlayersLastLogin = entry(c.lastLogins, i),
                              .sex = entry(c.sexes, i),
                              .jobId = entry(c.jobs, i),
                              .vipLevel = entry(c.vipLevels, i),
                              .guildJob = entry(c.posts, i),
                              .guildLoginState = entry(c.loginStates, i),
                              .quality = 4,
                              .guild = guild});
    }
}

void GuildQunyingData::loadApplicants(const GuildApplicantColumns& c) {
    applicantsData.clear();
    for (size_t i = 0; i < c.ids.size(); ++i) {
        applicantsData.push_back({.guildApplicantsID = c.ids[i],
                                  .name = entry(c.names, i),
                                  .level = entry(c.levels, i),
                                  .vipLevel = entry(c.vipLevels, i),
                                  .guildApplicantsDate = entry(c.dates, i),
                                  .sex = entry(c.sexes, i),
                                  .jobId = entry(c.jobs, i)});
    }
}

bool GuildQunyingData::removeMember(int32_t id) {
    return removeFirst(playerData, id, &GuildPlayersData::guildPlayersID);
}

bool GuildQunyingData::removeApplicant(int32_t id) {
    return removeFirst(applicantsData, id, &GuildApplicantsData::guildApplicantsID);
}

void loadGuildList(const Guild_ListResponse& reply) {
    std::vector<GuildListData>& rows = guildState().guildListData;
    rows.clear();
    // The list-wide values live only in the rows, so an empty reply leaves none of them here.
    for (const GuildListRow& row : reply.rows) {
        rows.push_back({row, reply.guildTotalCount, reply.showPageCount, reply.page, reply.guildCount, reply.needMoney,
                        reply.isHasGuild, reply.createNeedLevel, reply.applyNeddLevel});
    }
}

DonatePrize splitDonatePrize(std::string_view prize) {
    const size_t colon = prize.find(':');
    if (colon == std::string_view::npos) return {std::string(prize), {}};
    // The colon stays with the second part: "100:50" gives "100" and ":50". Only the first colon
    // splits.
    return {std::string(prize.substr(0, colon)), std::string(prize.substr(colon))};
}

bool leadsByName() {
    // Without the test for an empty name, a player and a guild that are both not yet loaded would
    // match.
    return !player().name.empty() && player().name == guildQunyingData().guildHost;
}

// Reads the player's own post, so unlike leadsByName it does not depend on which guild is loaded.
bool leadsByPost() {
    return player().guildJob == kGuildLeaderPost;
}

void updateGuildBadge() {
    const bool calls =
        player().guildId != 0 && (!donateData().donatedToday() || !guildQunyingData().applicantsData.empty());
    // The signal goes out only when the mark changes, so calling this after every reply is cheap.
    if (badges().guildCalls == calls) return;
    badges().guildCalls = calls;
    signals().badges.emit();
}

}  // namespace velmoran
