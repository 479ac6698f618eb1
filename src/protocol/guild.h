/*
 * Lays out the guild messages as plain structs, where `id` ties a struct to its message and
 * `fields` hands the members to whatever `io` is passed. The order of the arguments in `fields` is
 * the order of the message, and it need not follow the order in which members are declared. Places
 * whose value no member keeps are filled by `unused`, so that the fields after them stay where
 * they belong. Strings inside nested row records are wrapped in `utf`, while strings directly in a
 * message are passed bare. Member and applicant tables are shared column structs, used both by the
 * whole-guild message and by the smaller refresh messages.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// The post of a guild's leader, as the server names it.
inline constexpr std::string_view kGuildLeaderPost = "帮主";

/// Which guild `Guild_ListRequest` asks for.
enum class GuildListKind : int32_t { AllGuilds = 1, OwnGuild = 2 };

/// The guild entry's summary: the marks of the guild map and the spirit refining's prices.
struct Guild_Request {
    static constexpr MessageId id = Protocol::Guild_Request;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

// Travels as one blob at the end of `Guild_Response`; the order in `fields` is the order inside
// that blob.
struct GuildMarks {
    int8_t hall = 0;  // applicants wait
    int8_t donate = 0;
    int8_t activity = 0;

    void fields(auto& io) { io(hall, donate, activity); }
};

struct Guild_Response {
    static constexpr MessageId id = Protocol::Guild_Response;
    std::vector<int32_t> refiningCost;
    int32_t refiningFreeCount = 0;
    int64_t guildDonate = 0;
    std::string championGuildName;
    int8_t isShowGuildPrize = 0;
    GuildMarks marks;

    // Two 32-bit places come before the prices and two 8-bit places before the marks. They must
    // keep both position and width: dropping one of the first two would make the field after it
    // start four bytes early, and everything behind it too.
    void fields(auto& io) {
        io(unused<int32_t>(), unused<int32_t>(), refiningCost, refiningFreeCount, guildDonate, championGuildName,
           isShowGuildPrize, unused<int8_t>(), unused<int8_t>(), blob(marks));
    }
};

/// The player's guild, as it changes.
struct Guild_SyncGuildInfo {
    // Has the same three fields, in the same order, as the head of `Guild_BuildResponse`, but
    // without a result.
    static constexpr MessageId id = Protocol::Guild_SyncGuildInfo;
    int32_t guildId = 0;
    std::string guild;
    std::string guildJob;

    void fields(auto& io) { io(guildId, guild, guildJob); }
};

struct Guild_BuildRequest {
    static constexpr MessageId id = Protocol::Guild_BuildRequest;
    std::string name;

    void fields(auto& io) { io(name); }
};

// A default `result` of 0 differs from `kBuilt`, so a response that was never filled in does not
// pass for success. The id, name and post come along, so that the founder's guild data can be set
// from this one message.
struct Guild_BuildResponse {
    static constexpr MessageId id = Protocol::Guild_BuildResponse;
    static constexpr int32_t kBuilt = 1;
    int32_t guildId = 0;
    std::string guild;
    std::string guildJob;
    int32_t result = 0;

    void fields(auto& io) { io(guildId, guild, guildJob, result); }
};

struct Guild_ListRequest {
    static constexpr MessageId id = Protocol::Guild_ListRequest;
    // The kinds start at 1, so a zeroed value would be no valid kind; the default keeps a fresh
    // request meaningful.
    GuildListKind kind = GuildListKind::AllGuilds;

    void fields(auto& io) { io(kind); }
};

/// One guild of the list.
struct GuildListRow {
    // The two constants are values of `state`. A row starts as `kMayApply`, that is, without a
    // pending application.
    static constexpr int32_t kMayApply = 1;
    static constexpr int32_t kApplied = 2;
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    // The leader's id, separate from the guild's `id`. `Guild_OtherListRequest` asks by the
    // leader's id, while `Guild_ApplyRequest` takes the guild's, and both are plain `int32_t`, so
    // a mix-up compiles.
    int32_t idGuildMaster = 0;
    std::string masterName;
    int32_t idCreateGuild = 0;
    int32_t curPeopleNum = 0;
    int32_t maxPeopleNum = 0;
    int32_t state = kMayApply;
    int32_t masterOnline = 1;  // 1 or 2

    void fields(auto& io) {
        io(id, utf(name), level, idGuildMaster, utf(masterName), idCreateGuild, curPeopleNum, maxPeopleNum, state,
           masterOnline);
    }
};

struct Guild_ListResponse {
    static constexpr MessageId id = Protocol::Guild_ListResponse;
    int32_t guildTotalCount = 0;
    int32_t showPageCount = 0;
    int32_t page = 0;
    int32_t guildCount = 0;  // the player's pending applications
    int64_t needMoney = 0;
    int32_t isHasGuild = 0;
    int32_t createNeedLevel = 0;
    int32_t applyNeddLevel = 0;
    std::vector<GuildListRow> rows;

    // The counters and the level and money conditions come first, the rows last. The `blobs`
    // wrapper and its `int16_t` belong to the message layout, so changing either breaks the
    // exchange with the server.
    void fields(auto& io) {
        io(guildTotalCount, showPageCount, page, guildCount, needMoney, isHasGuild, createNeedLevel, applyNeddLevel,
           blobs<int16_t>(rows));
    }
};

/// The members of a guild, a column a field; entry i of every column belongs to the i-th member.
struct GuildMemberColumns {
    // There is no `fields` here because the two messages that use these columns place
    // `loginStates` and `nameColours` differently, so each lists the columns itself. A new column
    // has to be added to both. Sorting or removing members must treat all columns alike: member 2
    // is `ids[2]`, `names[2]`, `sexes[2]` and so on.
    std::vector<int32_t> ids;
    std::vector<int32_t> levels;
    std::vector<std::string> names;
    std::vector<int64_t> donateAll;
    std::vector<int64_t> donateToday;
    std::vector<std::string> lastLogins;
    Bytes sexes;
    std::vector<int32_t> jobs;
    Bytes vipLevels;
    std::vector<std::string> posts;
    Bytes loginStates;  // 1 online
    Bytes nameColours;
};

// Columns as in `GuildMemberColumns`, with entry i of each for the i-th applicant. These always
// travel as one unbroken run, so a single `fields` serves both messages that hold them. Note that
// `vipLevels` is a list of `int32_t` here but `Bytes` for members.
struct GuildApplicantColumns {
    std::vector<int32_t> ids;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    std::vector<int32_t> vipLevels;
    std::vector<std::string> dates;
    Bytes sexes;
    std::vector<int32_t> jobs;

    void fields(auto& io) { io(ids, names, levels, vipLevels, dates, sexes, jobs); }
};

/// One guild whole: the player's own for the hall, or another that the player looks at.
struct Guild_MyListResponse {
    static constexpr MessageId id = Protocol::Guild_MyListResponse;
    int32_t guildID = 0;
    int32_t guildLevel = 0;
    std::string guildName;
    std::string guildHost;
    int64_t guildExp = 0;
    int64_t guildNextLevelNeedExp = 0;
    int32_t guildSize = 0;
    int32_t guildSizeMax = 0;
    std::string guildBulletin;
    int32_t guildPlayersMax = 0;
    int32_t guildPlayersInPage = 0;
    int32_t guildPage = 0;
    GuildMemberColumns members;
    int32_t guildApplicantsMax = 0;
    int32_t guildApplicantsInPage = 0;
    int32_t guildApplicantsPageCurrent = 0;
    GuildApplicantColumns applicants;
    int32_t donateData = 0;
    int8_t isDeleteGuild = 0;

    // The three calls form one continuous sequence; they are split only for readability, and
    // swapping them would change the message.
    void fields(auto& io) {
        GuildMemberColumns& m = members;
        io(guildID, guildLevel, guildName, guildHost, guildExp, guildNextLevelNeedExp, guildSize, guildSizeMax,
           guildBulletin, guildPlayersMax, guildPlayersInPage, guildPage);
        io(m.ids, m.levels, m.names, m.donateAll, m.donateToday, m.lastLogins, m.sexes, m.jobs, m.vipLevels, m.posts);
        // The last two member columns come after the applicants and the two closing numbers, not
        // next to the other ten. Moving them up beside `m.posts`, as `Guild_MemberListResponse`
        // has them, would misplace everything from `guildApplicantsMax` on.
        io(guildApplicantsMax, guildApplicantsInPage, guildApplicantsPageCurrent, applicants, donateData, isDeleteGuild,
           m.loginStates, m.nameColours);
    }
};

/// Another guild, by its leader.
struct Guild_OtherListRequest {
    static constexpr MessageId id = Protocol::Guild_OtherListRequest;
    int32_t idGuildMaster = 0;

    void fields(auto& io) { io(idGuildMaster); }
};

/// The hall's members, anew.
struct Guild_MemberListResponse {
    static constexpr MessageId id = Protocol::Guild_MemberListResponse;
    GuildMemberColumns members;

    // Three places are skipped first, then all twelve columns follow without a break, unlike in
    // `Guild_MyListResponse`.
    void fields(auto& io) {
        GuildMemberColumns& m = members;
        io(unused<int32_t>(), unused<int32_t>(), unused<int32_t>(), m.ids, m.levels, m.names, m.donateAll,
           m.donateToday, m.lastLogins, m.sexes, m.jobs, m.vipLevels, m.posts, m.loginStates, m.nameColours);
    }
};

// Carries the applicant columns alone, behind the same three skipped places as
// `Guild_MemberListResponse`.
struct Guild_AppListResponse {
    static constexpr MessageId id = Protocol::Guild_AppListResponse;
    GuildApplicantColumns applicants;

    void fields(auto& io) { io(unused<int32_t>(), unused<int32_t>(), unused<int32_t>(), applicants); }
};

// Answered by `Guild_ApplyResponse`, with this `guildId` as its `subject`.
struct Guild_ApplyRequest {
    static constexpr MessageId id = Protocol::Guild_ApplyRequest;
    int32_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

// The values match the results in `Guild_ApplyResponse`: 1 for approved, 2 for refused.
enum class GuildDecision : int32_t { Approve = 1, Refuse = 2 };

// Answered by `Guild_ApplyResponse` too, but there `subject` is the `applicantId`.
struct Guild_ApprovalRequest {
    static constexpr MessageId id = Protocol::Guild_ApprovalRequest;
    int32_t guildId = 0;
    int32_t applicantId = 0;
    GuildDecision decision = GuildDecision::Approve;

    void fields(auto& io) { io(guildId, applicantId, decision); }
};

/// Answers both an application (the id is the guild's) and a decision on one (the id is the applicant's).
struct Guild_ApplyResponse {
    static constexpr MessageId id = Protocol::Guild_ApplyResponse;
    static constexpr int32_t kApplied = 1;  // or approved
    static constexpr int32_t kRefused = 2;
    // The message does not say which of its two meanings applies, so the receiver has to know what
    // it is waiting for. For example, applying to guild 7 gives subject 7 and result 1, while
    // approving applicant 42 gives subject 42 and also result 1.
    int32_t subject = 0;
    int32_t result = 0;

    void fields(auto& io) { io(subject, result); }
};

struct Guild_ExitRequest {
    static constexpr MessageId id = Protocol::Guild_ExitRequest;
    int32_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

// The result is the second number of the message; the first is not kept. Only `kLeft` means that
// the player is out, and the default 0 does not.
struct Guild_ExitResponse {
    static constexpr MessageId id = Protocol::Guild_ExitResponse;
    static constexpr int32_t kLeft = 1;
    int32_t result = 0;
    int64_t value = 0;  // the contribution kept

    void fields(auto& io) { io(unused<int32_t>(), result, value); }
};

struct Guild_KickOutRequest {
    static constexpr MessageId id = Protocol::Guild_KickOutRequest;
    int32_t memberId = 0;
    int32_t guildId = 0;

    // The member comes before the guild, the reverse of `Guild_ApprovalRequest`. Both are
    // `int32_t`, so the compiler would not notice a swap.
    void fields(auto& io) { io(memberId, guildId); }
};

struct Guild_KickOutResponse {
    static constexpr MessageId id = Protocol::Guild_KickOutResponse;
    static constexpr int32_t kKicked = 1;
    int32_t memberId = 0;
    int32_t result = 0;
    int64_t value = 0;  // the contribution that the member took along

    // The skipped place lies between the member and the result here, whereas `Guild_ExitResponse`
    // has it in front.
    void fields(auto& io) { io(memberId, unused<int32_t>(), result, value); }
};

struct Guild_AnnounceRequest {
    static constexpr MessageId id = Protocol::Guild_AnnounceRequest;
    int32_t guildId = 0;
    std::string text;

    void fields(auto& io) { io(guildId, text); }
};

struct Guild_DonateInterfaceRequest {
    static constexpr MessageId id = Protocol::Guild_DonateInterfaceRequest;
    int32_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

struct Guild_DonateInterfaceResponse {
    static constexpr MessageId id = Protocol::Guild_DonateInterfaceResponse;
    static constexpr int32_t kDonatedToday = 1;
    int32_t guildId = 0;
    int64_t curDonate = 0;
    int32_t curGuildLevel = 0;
    int64_t guildUpNextExp = 0;
    std::vector<int32_t> donateLevel;
    std::vector<int64_t> donateMoney;
    // The text is passed on unparsed, so whoever uses it has to split it at the colon: "50:20"
    // stands for 50 contribution and 20 experience.
    std::vector<std::string> donatePrize;  // "contribution:experience"
    int32_t donateState = 0;
    int32_t maxExp = 0;

    void fields(auto& io) {
        io(guildId, curDonate, curGuildLevel, guildUpNextExp, donateLevel, donateMoney, donatePrize, donateState,
           maxExp);
    }
};

struct Guild_Donate {
    static constexpr MessageId id = Protocol::Guild_Donate;
    int32_t guildId = 0;
    int32_t level = 0;

    void fields(auto& io) { io(guildId, level); }
};

struct Guild_Donate_Response {
    static constexpr MessageId id = Protocol::Guild_Donate_Response;
    // Success is 0 here, unlike `kBuilt`, `kLeft` and `kKicked`, which are 1. A shared test for 1
    // would take `NoCopper` for success, and a response that was never filled in reads as
    // `Donated`.
    enum Result : int32_t { Donated = 0, NoCopper = 1, NoPremium = 2 };
    Result result = Donated;

    void fields(auto& io) { io(unused<int32_t>(), result); }
};

struct Guild_ImpeachmentInfoRequest {
    static constexpr MessageId id = Protocol::Guild_ImpeachmentInfoRequest;
    int32_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

struct Guild_ImpeachmentInfoResponse {
    static constexpr MessageId id = Protocol::Guild_ImpeachmentInfoResponse;
    int32_t leaderAbsent = 0;  // 1: away long enough
    int32_t mayImpeach = 0;    // 1: the player is among those who may

    // Six numbers, of which the second and third are kept: 5, 1, 0, 9, 9, 9 gives `leaderAbsent` 1
    // and `mayImpeach` 0.
    void fields(auto& io) {
        io(unused<int32_t>(), leaderAbsent, mayImpeach, unused<int32_t>(), unused<int32_t>(), unused<int32_t>());
    }
};

struct Guild_ImpeachmentRequest {
    static constexpr MessageId id = Protocol::Guild_ImpeachmentRequest;
    int32_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

// The default `result` is the refusal, so an unfilled response never makes the player leader.
struct Guild_ImpeachmentResponse {
    static constexpr MessageId id = Protocol::Guild_ImpeachmentResponse;
    int32_t result = 0;  // 1 the player leads now, 0 refused

    void fields(auto& io) { io(unused<int32_t>(), result); }
};

// A row record, hence the `utf` around its strings.
struct GuildActivityRow {
    int32_t activityId = 0;
    std::string activityName;
    std::string activityCondition;
    std::string activityReward;
    int8_t activityBtnState = 0;

    void fields(auto& io) {
        io(activityId, utf(activityName), utf(activityCondition), utf(activityReward), activityBtnState);
    }
};

// Has no `fields`, since the request carries nothing beyond its id.
struct GuildActivityListActivityRequest {
    static constexpr MessageId id = Protocol::GuildActivityListActivityRequest;
};

struct GuildActivityListActivityResponse {
    static constexpr MessageId id = Protocol::GuildActivityListActivityResponse;
    std::vector<GuildActivityRow> rows;

    void fields(auto& io) { io(blobs<int16_t>(rows)); }
};

}  // namespace velmoran
