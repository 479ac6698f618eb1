#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "protocol/guild.h"
#include "shell/route.h"
#include "shell/tips/tip_subjects.h"

namespace velmoran {

/// One member of the loaded guild.
struct GuildPlayersData {
    int32_t guildPlayersID = 0;
    int32_t level = 0;
    std::string name;
    int8_t nameCol = 0;
    int64_t guildPlayersDonateAll = 0;
    int64_t guildPlayersDonateToday = 0;
    std::string guildPlayersLastLogin;
    int8_t sex = 0;
    int32_t jobId = 0;
    int8_t vipLevel = 0;
    std::string guildJob;
    int8_t guildLoginState = 0;  // 1 online
    int quality = 4;
    /// The guild's name, one copy for all its rows: a server may make it long.
    std::shared_ptr<const std::string> guild;

    bool online() const { return guildLoginState == 1; }
    PlayerCard card() const {
        return {guildPlayersID, name, quality, vipLevel, level, guild ? *guild : "", guildJob, jobId, sex};
    }
};

/// One who asks to join the loaded guild. An applicant belongs to no guild.
struct GuildApplicantsData {
    int32_t guildApplicantsID = 0;
    std::string name;
    int32_t level = 0;
    int32_t vipLevel = 0;
    std::string guildApplicantsDate;
    int8_t sex = 0;
    int32_t jobId = 0;

    PlayerCard card() const { return {guildApplicantsID, name, 0, vipLevel, level, {}, {}, jobId, sex}; }
};

/// The last guild loaded: the player's own for the hall, or another that the player views, in the same place.
struct GuildQunyingData {
    int32_t guildID = 0;
    int32_t guildLevel = 0;
    std::string guildName;
    std::string guildHost;  // the leader's name
    int64_t guildExp = 0;
    int64_t guildNextLevelNeedExp = 0;
    int32_t guildSize = 0;
    int32_t guildSizeMax = 0;
    std::string guildBulletin;
    int32_t guildPlayersMax = 0, guildPlayersInPage = 0, guildPage = 0;
    int32_t guildApplicantsMax = 0, guildApplicantsInPage = 0, guildApplicantsPageCurrent = 0;
    int32_t donateData = 0;
    int8_t isDeleteGuild = 0;
    std::vector<GuildPlayersData> playerData;
    std::vector<GuildApplicantsData> applicantsData;
    std::vector<GuildActivityRow> activityData;

    void load(const Guild_MyListResponse& reply);
    void loadMembers(const GuildMemberColumns& columns);
    void loadApplicants(const GuildApplicantColumns& columns);
    /// Appends in order, keeping the latest `kMostActivities`: each look at a guild asks for its rows again.
    void addActivities(const std::vector<GuildActivityRow>& rows);
    static constexpr size_t kMostActivities = 100;
    /// Drops the first row with that id; false when there is none.
    bool removeMember(int32_t id);
    bool removeApplicant(int32_t id);
};

/// The day's donation, as the last donation reply gave it.
struct DonateData : Guild_DonateInterfaceResponse {
    /// Before the first reply of a run, the donation counts as not yet made.
    bool donatedToday() const { return donateState == kDonatedToday; }
};

/// One row of the guild list, with what the list's reply said of them all.
struct GuildListData : GuildListRow {
    int32_t guildTotalCount = 0;
    int32_t showPageCount = 0;
    int32_t page = 0;
    int32_t guildCount = 0;  // the player's pending applications; read and raised on the first row only
    int64_t needMoney = 0;
    int32_t isHasGuild = 0;
    int32_t createNeedLevel = 0;
    int32_t applyNeddLevel = 0;
};

/// What the guild's summary last said, and what the guild screens keep for the run.
struct GuildState {
    std::string championGuildName;
    int8_t isShowGuildPrize = 0;
    GuildMarks marks;
    std::vector<GuildListData> guildListData;
    /// The bulletin as shown or published; it outlasts the hall.
    std::string guildNoticeText;
    /// The guild whose bulletin `guildNoticeText` is, so that another guild's never shows.
    int32_t noticeGuildId = 0;
    /// The map that the player asked for, which opens when the summary comes.
    std::optional<route::Guild> askedMap;
    /// Written by the guild's replies alone: another guild's members have come for a look at it, and the summary that
    /// follows them opens its view.
    bool askedView = false;
    /// The names of the members whose kick the hall asked for, by id, until its reply tells of it: a member list that
    /// comes first may have dropped the member already.
    std::map<int32_t, std::string> kickAsked;
};

GuildQunyingData& guildQunyingData();
DonateData& donateData();
GuildState& guildState();

/// Replaces the list's rows, giving each the list-wide values.
void loadGuildList(const Guild_ListResponse& reply);

/// The contribution before the colon, and the experience from the colon on. A text without one is all contribution.
struct DonatePrize {
    std::string contribution;
    std::string experience;
};
DonatePrize splitDonatePrize(std::string_view prize);

/// Whether the player leads the loaded guild, told by name.
bool leadsByName();
/// Whether the player's post is the leader's.
bool leadsByPost();

/// The hub's guild mark: the day's donation is open or applicants wait.
void updateGuildBadge();

}  // namespace velmoran
