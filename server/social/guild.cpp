/*
 * Answers the client's guild and warehouse requests, each handler checking the caller before it
 * changes anything. The guilds sit in one world record, filled from the data file on first use,
 * and every player has a Membership of their own. For a player, belonging is written twice, in the
 * guild's members and in Membership::guildId, so a handler that changes one must change the other;
 * a bot stands in the guild's list alone. Applications are doubled in the same way, in the guild's
 * applicants and in the player's applied. Leadership has no field here: it goes with the post
 * text, and is passed on by rewriting posts. addGuilds registers the handlers and a hook that puts
 * the guild into the login reply.
 */
#include "protocol/guild.h"

#include <fmt/format.h>

#include "content/util.h"
#include "protocol/bag.h"
#include "protocol/player_login.h"
#include "server/calendar.h"
#include "server/daily_tasks.h"
#include "server/role/gains.h"
#include "server/role/roster.h"
#include "server/social/guilds.h"
#include "server/world/game_data.h"

// Guilds: sixteen of bots, founding, applying (a bot leader approves at once), the leader's rights over applicants,
// members and the bulletin, leaving, impeaching, the daily donation and the warehouse beside the bag.

namespace velmoran::server {
namespace {

// The refusal in found spells this level out as text, so the two must change together.
constexpr int32_t kFoundingLevel = 30;
constexpr int64_t kFoundingCopper = 1'000'000;
constexpr int32_t kApplyLevel = 10;
// Counts the applications open at once, over all guilds. The refusal text in apply names the
// number too.
constexpr int kMaxApplications = 5;
// Both bounds are allowed: widths 4 and 10 pass, 3 and 11 are refused. The unit is whatever
// Util::getStringLength measures, not bytes of the string.
constexpr int kNameMinWidth = 4;
constexpr int kNameMaxWidth = 10;
constexpr int kBulletinMaxWidth = 80;
constexpr int32_t kAbsentDays = 15;
constexpr int kImpeachers = 3;  // the members of most contribution
constexpr int64_t kImpeachmentPrice = 500;
// The ceiling for the whole warehouse, not for one purchase.
constexpr int16_t kBankCells = 30;
constexpr Seconds kBotApproval = 3;
constexpr std::string_view kDeputyPost = "副帮主";
constexpr std::string_view kMemberPost = "帮众";

/// The approvals that bot leaders have yet to give.
struct Approvals {
    std::vector<Subscription> pending;
};

// One step of the daily donation: its price, and what the member and the guild gain by it.
// donationHall has room for a single price per step, copper when above zero and premium otherwise,
// so a row should be priced in one of the two.
struct Tier {
    int32_t level = 0;
    int64_t copper = 0;
    int64_t premium = 0;
    int64_t contribution = 0;
    int64_t exp = 0;

    SAVED_FIELDS(level, copper, premium, contribution, exp)
};

// A guild as the data file gives it. The leader is named apart from the members and must not be
// repeated among them, since seed adds both without looking for duplicates.
struct GuildSeed {
    int32_t id = 0;
    std::string name;
    int32_t level = 1;
    int64_t exp = 0;
    int32_t leader = 0;
    std::vector<int32_t> members;
    std::string bulletin;

    SAVED_FIELDS(id, name, level, exp, leader, members, bulletin)
};

struct GuildFile {
    std::vector<GuildSeed> guilds;
    std::vector<int32_t> applicants;  // bots without a guild, who ask to join a new one
    std::vector<Tier> tiers;

    SAVED_FIELDS(guilds, applicants, tiers)
};

// Loads the file on the first call and keeps it for the life of the program, so references and
// pointers into it, such as those from findTier, stay valid.
const GuildFile& guildFile() {
    static const GuildFile file = loadData<GuildFile>("guilds");
    return file;
}

// Null when no tier has this level. donate passes a number straight from the client, so the null
// must be handled.
const Tier* findTier(int32_t level) {
    return findBy(guildFile().tiers, level, &Tier::level);
}

// Month and day in local time. tm_mon counts from zero, hence the added one: the fifth of March
// has tm_mon 2 and gives "03-05".
std::string today(const Clock& clock) {
    const std::tm local = localTime(clock);
    return fmt::format("{:02}-{:02}", local.tm_mon + 1, local.tm_mday);
}

// Fills the world once. The flag is kept with the list, so a guild that has since disbanded is not
// brought back by the next lookup.
void seed(Guilds& world) {
    if (world.seeded) return;
    world.seeded = true;
    for (const GuildSeed& row : guildFile().guilds) {
        GuildRecord guild{.id = row.id, .name = row.name, .level = row.level, .exp = row.exp, .bulletin = row.bulletin};
        // The leader starts with twice the contribution of a deputy, 1200 against 600, and so
        // heads the ranking that mayImpeach sorts. A player needs more than 600 to rank above the
        // deputies.
        guild.members.push_back({.id = row.leader, .post = std::string(kGuildLeaderPost), .donateAll = 1200});
        for (const int32_t member : row.members) {
            guild.members.push_back({.id = member, .post = std::string(kDeputyPost), .donateAll = 600});
        }
        // Keeps nextId above every seeded id, whatever the order of the rows: after a row with id
        // 9 it is at least 10, so a founded guild cannot take a number in use.
        world.nextId = std::max(world.nextId, row.id + 1);
        world.list.push_back(std::move(guild));
    }
}

// Fetches a role's record and turns it over to the current day, which gives back the daily
// donation. Reading through here is what makes donated mean "today". lastSeenDay is left alone, so
// looking at an absent member does not make them seem present.
Membership& membershipOf(Server& server, int32_t roleId) {
    Membership& self = server.store.role<Membership>(roleId);
    if (const int32_t day = dayNumber(server.clock); self.day != day) {
        self.day = day;
        self.donated = false;
    }
    return self;
}

// The same record for the caller, who is plainly here, so the day also counts as seen. Use this
// overload for the calling role alone; leaderAbsent and the member list measure absence from
// lastSeenDay.
Membership& membershipOf(Call& call) {
    Membership& self = membershipOf(call.server, call.roleId());
    self.lastSeenDay = self.day;
    return self;
}

/// The caller's guild when it is the one named, else null.
GuildRecord* ownGuild(Call& call, int32_t guildId) {
    const Membership& self = membershipOf(call);
    // A role without a guild has guildId 0, and a request naming 0 would match it, so zero is
    // turned away first. The second test keeps a client from acting on a guild it merely names.
    if (self.guildId == 0 || self.guildId != guildId) return nullptr;
    return findGuild(call.server, guildId);
}

// Tells a connected player of their present guild, name and post. Call it after the change, since
// it reads the stored state: once dropMember has set guildId to 0, it sends 0 and empty strings. A
// role that is not connected is passed over and gets the same facts from the login hook.
void pushMembership(Server& server, int32_t roleId) {
    Connection* connection = server.findRole(roleId);
    if (!connection) return;
    const Membership& self = membershipOf(server, roleId);
    const GuildRecord* guild = findGuild(server, self.guildId);
    const GuildMember* member = guild ? guild->find(roleId) : nullptr;
    connection->push(Guild_SyncGuildInfo{.guildId = guild ? guild->id : 0,
                                         .guild = guild ? guild->name : std::string(),
                                         .guildJob = member ? member->post : std::string()});
}

/// Withdraws every application of a role that has found its guild.
void withdrawAll(Server& server, int32_t roleId) {
    Membership& self = membershipOf(server, roleId);
    for (const int32_t id : self.applied) {
        // The guild may have disbanded since the application, in which case there is no list left
        // to clean.
        if (GuildRecord* guild = findGuild(server, id))
            std::erase_if(guild->applicants, [&](const Applicant& a) { return a.id == roleId; });
    }
    // Cleared after the loop, which still walks this list.
    self.applied.clear();
}

// Makes a role a plain member and closes its applications. Calling it for someone already inside
// just removes the application, so nobody is listed twice.
void admit(Server& server, GuildRecord& guild, int32_t roleId) {
    // Done here as well as in withdrawAll, because a bot returns before that call and its
    // application is noted nowhere but in this guild.
    std::erase_if(guild.applicants, [&](const Applicant& a) { return a.id == roleId; });
    if (guild.find(roleId)) return;
    guild.members.push_back({.id = roleId, .post = std::string(kMemberPost)});
    if (isBot(roleId)) return;
    withdrawAll(server, roleId);
    // Set before the push, which reads guildId to find what to send.
    membershipOf(server, roleId).guildId = guild.id;
    pushMembership(server, roleId);
}

// Builds the member table column by column. Entry i of every column belongs to the same member, so
// each pass must push to all of them or to none; that is why an unknown role is skipped before the
// first push.
GuildMemberColumns membersOf(Server& server, const GuildRecord& guild) {
    GuildMemberColumns columns;
    for (const GuildMember& member : guild.members) {
        const Role* role = findAnyRole(server, member.id);
        if (!role) continue;
        const Membership& self = membershipOf(server, member.id);
        const bool online = isOnline(server, member.id);
        columns.ids.push_back(member.id);
        columns.levels.push_back(role->level);
        columns.names.push_back(role->name);
        columns.donateAll.push_back(member.donateAll);
        // donateToday is cleared only at the member's next donation, so yesterday's sum may still
        // be stored. It counts only if its day is the current one: 50 given on day 100 shows as 0
        // on day 101.
        columns.donateToday.push_back(self.day == member.day ? member.donateToday : 0);
        // An absent member shows the days since last seen, so seen on day 97 and read on day 100
        // gives 3. The floor of 0 keeps a negative number out of the text.
        columns.lastLogins.push_back(online ? "在线" : fmt::format("{}天前", std::max(0, self.day - self.lastSeenDay)));
        columns.sexes.push_back(static_cast<uint8_t>(role->sex));
        columns.jobs.push_back(role->job);
        columns.vipLevels.push_back(static_cast<uint8_t>(role->vipLevel()));
        columns.posts.push_back(member.post);
        columns.loginStates.push_back(online ? 1 : 2);
        columns.nameColours.push_back(0);
    }
    return columns;
}

// Parallel columns again, under the same rule as membersOf: skip a role before the first push or
// not at all.
GuildApplicantColumns applicantsOf(Server& server, const GuildRecord& guild) {
    GuildApplicantColumns columns;
    for (const Applicant& applicant : guild.applicants) {
        const Role* role = findAnyRole(server, applicant.id);
        if (!role) continue;
        columns.ids.push_back(applicant.id);
        columns.names.push_back(role->name);
        columns.levels.push_back(role->level);
        columns.vipLevels.push_back(role->vipLevel());
        columns.dates.push_back(applicant.date);
        columns.sexes.push_back(static_cast<uint8_t>(role->sex));
        columns.jobs.push_back(role->job);
    }
    return columns;
}

/// A guild whole. Only its leader learns who asks to join.
Guild_MyListResponse snapshotOf(Call& call, const GuildRecord& guild) {
    const Role* leader = findAnyRole(call.server, guild.leader().id);
    // Tested on the caller and not on the request, so a leader sees the applicants both in the
    // own-guild view and through viewGuild.
    const bool leads = guild.leader().id == call.roleId();
    // Everything goes out as one page, so the page numbers are fixed at 1.
    return {.guildID = guild.id,
            .guildLevel = guild.level,
            .guildName = guild.name,
            .guildHost = leader ? leader->name : std::string(),
            .guildExp = guild.exp,
            .guildNextLevelNeedExp = guildExpToLevel(guild.level),
            .guildSize = static_cast<int32_t>(guild.members.size()),
            .guildSizeMax = guild.capacity(),
            .guildBulletin = guild.bulletin,
            .guildPlayersMax = guild.capacity(),
            .guildPlayersInPage = static_cast<int32_t>(guild.members.size()),
            .guildPage = 1,
            .members = membersOf(call.server, guild),
            .guildApplicantsInPage = leads ? static_cast<int32_t>(guild.applicants.size()) : 0,
            .guildApplicantsPageCurrent = 1,
            .applicants = leads ? applicantsOf(call.server, guild) : GuildApplicantColumns{}};
}

// Gives the figures and marks of the guild screen. The hall mark is lit for a leader with
// applicants waiting, the donate mark for a member who has not yet given today; without a guild
// both keep their defaults. The reply passes through the hooks before it is sent, so other code
// can add to it.
void summary(Call& call, const Guild_Request& /*request*/) {
    Membership& self = membershipOf(call);
    const GuildRecord* guild = findGuild(call.server, self.guildId);
    Guild_Response reply{.guildDonate = roleOf(call).contribution,
                         .championGuildName = championName(call.server),
                         .isShowGuildPrize = static_cast<int8_t>(guild && hasWarPrizes(call.server, guild->id))};
    if (guild) {
        reply.marks = {.hall = static_cast<int8_t>(guild->leader().id == call.roleId() && !guild->applicants.empty()),
                       .donate = static_cast<int8_t>(!self.donated)};
    }
    call.reply(call.server.hooks.run(call, reply));
}

// Serves two requests in one: the caller's own guild in full, or a row for every guild on a single
// page. In the second reply guildCount carries the number of the caller's open applications, not
// of guilds.
void listGuilds(Call& call, const Guild_ListRequest& request) {
    Membership& self = membershipOf(call);
    if (request.kind == GuildListKind::OwnGuild) {
        const GuildRecord* guild = findGuild(call.server, self.guildId);
        if (!guild) return call.refuse("您还未加入帮派");
        return call.reply(snapshotOf(call, *guild));
    }
    Guild_ListResponse reply{.guildTotalCount = static_cast<int32_t>(guilds(call.server).list.size()),
                             .showPageCount = static_cast<int32_t>(guilds(call.server).list.size()),
                             .page = 1,
                             .guildCount = static_cast<int32_t>(self.applied.size()),
                             .needMoney = kFoundingCopper,
                             .isHasGuild = self.guildId != 0,
                             .createNeedLevel = kFoundingLevel,
                             .applyNeddLevel = kApplyLevel};
    for (const GuildRecord& guild : guilds(call.server).list) {
        const int32_t leader = guild.leader().id;
        const Role* master = findAnyRole(call.server, leader);
        const bool applied = std::ranges::find(self.applied, guild.id) != self.applied.end();
        reply.rows.push_back({.id = guild.id,
                              .name = guild.name,
                              .level = guild.level,
                              .idGuildMaster = leader,
                              .masterName = master ? master->name : std::string(),
                              .idCreateGuild = leader,
                              .curPeopleNum = static_cast<int32_t>(guild.members.size()),
                              .maxPeopleNum = guild.capacity(),
                              .state = applied ? GuildListRow::kApplied : GuildListRow::kMayApply,
                              .masterOnline = isOnline(call.server, leader) ? 1 : 2});
    }
    call.reply(reply);
}

// The request names a guild by its leader's role id, not by its own id, hence the walk through the
// list.
void viewGuild(Call& call, const Guild_OtherListRequest& request) {
    for (const GuildRecord& guild : guilds(call.server).list) {
        if (guild.leader().id == request.idGuildMaster) return call.reply(snapshotOf(call, guild));
    }
    call.refuse("该帮派不存在");
}

// Founds a guild with the caller as leader. Payment is the last check, so no refusal can follow
// once the copper is taken.
void found(Call& call, const Guild_BuildRequest& request) {
    Membership& self = membershipOf(call);
    if (self.guildId != 0) return call.refuse("您已经有帮派了");
    const int width = Util::getStringLength(request.name);
    if (width < kNameMinWidth || width > kNameMaxWidth) return call.refuse("帮派名称长度不符");
    if (roleOf(call).level < kFoundingLevel) return call.refuse("角色达到30级才能创建帮派");
    Guilds& world = guilds(call.server);
    if (findBy(world.list, request.name, &GuildRecord::name)) return call.refuse("该帮派名称已被使用");
    if (!payOrRefuse(call, {.copper = kFoundingCopper})) return;
    GuildRecord guild{.id = world.nextId++, .name = request.name, .level = 1};
    guild.members.push_back({.id = call.roleId(), .post = std::string(kGuildLeaderPost)});
    // A new guild draws those who look for one.
    for (const int32_t bot : guildFile().applicants) guild.applicants.push_back({bot, today(call.server.clock)});
    world.list.push_back(std::move(guild));
    // The founder's open applications end here, before guildId is set, so no other leader still
    // finds them waiting.
    withdrawAll(call.server, call.roleId());
    // The local guild has been moved from, so its id is read back from the list.
    self.guildId = world.list.back().id;
    call.reply(Guild_BuildResponse{.guildId = self.guildId,
                                   .guild = request.name,
                                   .guildJob = std::string(kGuildLeaderPost),
                                   .result = Guild_BuildResponse::kBuilt});
}

// Notes the application on both sides, in the player's applied and in the guild's applicants.
// withdrawAll and decide rely on finding it in both.
void apply(Call& call, const Guild_ApplyRequest& request) {
    Membership& self = membershipOf(call);
    if (self.guildId != 0) return call.refuse("您已经有帮派了");
    if (roleOf(call).level < kApplyLevel) return call.refuse(fmt::format("{}级才能申请加入帮派", kApplyLevel));
    GuildRecord* guild = findGuild(call.server, request.guildId);
    if (!guild) return call.refuse("该帮派不存在");
    if (std::ranges::find(self.applied, guild->id) != self.applied.end()) {
        return call.refuse("您已申请过此帮派，请申请其他帮派！");
    }
    if (std::ssize(self.applied) >= kMaxApplications) return call.refuse("您最多只能同时申请5个帮派");
    if (std::ssize(guild->members) >= guild->capacity()) return call.refuse("该帮派人数已满");
    self.applied.push_back(guild->id);
    guild->applicants.push_back({call.roleId(), today(call.server.clock)});
    call.reply(Guild_ApplyResponse{.subject = guild->id, .result = Guild_ApplyResponse::kApplied});
    if (!isBot(guild->leader().id)) return;
    // A bot leader takes everyone who asks.
    call.connection.scratch<Approvals>().pending.push_back(call.after(kBotApproval, [guildId = guild->id](Call& later) {
        GuildRecord* chosen = findGuild(later.server, guildId);
        Membership& applicant = membershipOf(later.server, later.roleId());
        if (!chosen || applicant.guildId != 0 || !chosen->findApplicant(later.roleId())) return;
        admit(later.server, *chosen, later.roleId());
    }));
}

// Null both for a stranger to the guild and for a member who does not lead it, so its callers give
// one refusal for the two cases.
GuildRecord* ledGuild(Call& call, int32_t guildId) {
    GuildRecord* guild = ownGuild(call, guildId);
    return guild && guild->leader().id == call.roleId() ? guild : nullptr;
}

// The leader's yes or no to an applicant. Capacity and other membership matter only for a yes, so
// a full guild can still turn people away.
void decide(Call& call, const Guild_ApprovalRequest& request) {
    GuildRecord* guild = ledGuild(call, request.guildId);
    if (!guild) return call.refuse("只有帮主才能审批申请");
    if (!guild->findApplicant(request.applicantId)) return call.refuse("该玩家已不在申请列表中");
    const bool approve = request.decision == GuildDecision::Approve;
    if (approve && std::ssize(guild->members) >= guild->capacity()) return call.refuse("帮派人数已满");
    // A player belongs to one guild at most. Joining or founding withdraws the other applications,
    // so this catches an entry that outlived that, and clears it from the list. Bots have no
    // guildId to look at.
    if (approve && !isBot(request.applicantId) && membershipOf(call.server, request.applicantId).guildId != 0) {
        std::erase_if(guild->applicants, [&](const Applicant& a) { return a.id == request.applicantId; });
        return call.refuse("该玩家已加入其他帮派");
    }
    if (approve) {
        admit(call.server, *guild, request.applicantId);
    } else {
        std::erase_if(guild->applicants, [&](const Applicant& a) { return a.id == request.applicantId; });
        // Frees one of the player's five places and lets them apply here again. A bot's
        // application is held by the guild alone.
        if (!isBot(request.applicantId)) std::erase(membershipOf(call.server, request.applicantId).applied, guild->id);
    }
    call.reply(Guild_ApplyResponse{.subject = request.applicantId,
                                   .result = approve ? Guild_ApplyResponse::kApplied : Guild_ApplyResponse::kRefused});
}

/// The member who leaves, or is sent away, keeps the contribution.
void dropMember(Server& server, GuildRecord& guild, int32_t roleId) {
    std::erase_if(guild.members, [&](const GuildMember& m) { return m.id == roleId; });
    if (isBot(roleId)) return;
    membershipOf(server, roleId).guildId = 0;
    pushMembership(server, roleId);
}

void kick(Call& call, const Guild_KickOutRequest& request) {
    GuildRecord* guild = ledGuild(call, request.guildId);
    if (!guild) return call.refuse("只有帮主才能踢出帮众");
    const GuildMember* member = guild->find(request.memberId);
    // Leaders cannot send themselves away; only leave hands the post on.
    if (!member || request.memberId == call.roleId()) return call.refuse("该玩家不是帮众");
    // Copied first, because member points into the list that dropMember is about to shorten.
    const int64_t kept = member->donateAll;
    dropMember(call.server, *guild, request.memberId);
    call.reply(
        Guild_KickOutResponse{.memberId = request.memberId, .result = Guild_KickOutResponse::kKicked, .value = kept});
}

// Takes the caller out, then settles what remains: an empty guild is removed, and one that lost
// its leader gets another.
void leave(Call& call, const Guild_ExitRequest& request) {
    GuildRecord* guild = ownGuild(call, request.guildId);
    if (!guild) return call.refuse("您还未加入帮派");
    // Read before the erase, while the leader is still among the members.
    const bool led = guild->leader().id == call.roleId();
    std::erase_if(guild->members, [&](const GuildMember& m) { return m.id == call.roleId(); });
    membershipOf(call).guildId = 0;
    if (guild->members.empty()) {
        // The id is captured by value because the record that guild points to is the one being
        // erased.
        std::erase_if(guilds(call.server).list, [id = guild->id](const GuildRecord& g) { return g.id == id; });
    } else if (led) {
        // The leadership passes to the member of most contribution.
        auto heir = std::ranges::max_element(guild->members, {}, &GuildMember::donateAll);
        // The leaver is already gone, so cannot be chosen: if the leader with 1200 leaves members
        // with 600 and 900, the one with 900 leads. Among equals the first in the list is taken.
        heir->post = std::string(kGuildLeaderPost);
        pushMembership(call.server, heir->id);
    }
    call.reply(Guild_ExitResponse{.result = Guild_ExitResponse::kLeft, .value = roleOf(call).contribution});
}

// Replaces the bulletin. Success sends no reply from here; only a refusal does.
void announce(Call& call, const Guild_AnnounceRequest& request) {
    GuildRecord* guild = ledGuild(call, request.guildId);
    if (!guild) return call.refuse("只有帮主才能发布公告");
    if (Util::getStringLength(request.text) > kBulletinMaxWidth) return call.refuse("公告太长了");
    guild->bulletin = request.text;
}

// The donation screen, sent on opening and again after a donation so that the new figures show.
// guildUpNextExp is what is still missing: with 1000 needed and 300 gathered it is 700.
Guild_DonateInterfaceResponse donationHall(Call& call, const GuildRecord& guild) {
    Guild_DonateInterfaceResponse reply{
        .guildId = guild.id,
        .curDonate = roleOf(call).contribution,
        .curGuildLevel = guild.level,
        .guildUpNextExp = guildExpToLevel(guild.level) - guild.exp,
        .donateState = membershipOf(call).donated ? Guild_DonateInterfaceResponse::kDonatedToday : 0,
        .maxExp = static_cast<int32_t>(guildExpToLevel(guild.level))};
    for (const Tier& tier : guildFile().tiers) {
        reply.donateLevel.push_back(tier.level);
        reply.donateMoney.push_back(tier.copper > 0 ? tier.copper : tier.premium);
        // Contribution and guild experience in one string: 20 and 50 become "20:50".
        reply.donatePrize.push_back(fmt::format("{}:{}", tier.contribution, tier.exp));
    }
    return reply;
}

void openDonation(Call& call, const Guild_DonateInterfaceRequest& request) {
    const GuildRecord* guild = ownGuild(call, request.guildId);
    if (!guild) return call.refuse("您还未加入帮派");
    call.reply(donationHall(call, *guild));
}

// Takes the day's donation. Both balances are checked before paying so that the reply can say
// which one falls short; pay may still fail, and nothing is recorded until it succeeds.
void donate(Call& call, const Guild_Donate& request) {
    GuildRecord* guild = ownGuild(call, request.guildId);
    if (!guild) return call.refuse("您还未加入帮派");
    Membership& self = membershipOf(call);
    if (self.donated) return call.refuse("今天已经捐过了，每日只能捐献一次哦");
    const Tier* tier = findTier(request.level);
    if (!tier) return call.refuse("没有这一档捐献");
    const Role& role = roleOf(call);
    if (role.copper < tier->copper) return call.reply(Guild_Donate_Response{Guild_Donate_Response::NoCopper});
    if (role.premium < tier->premium) return call.reply(Guild_Donate_Response{Guild_Donate_Response::NoPremium});
    if (!pay(call, {.copper = tier->copper, .premium = tier->premium}, {.contribution = tier->contribution})) {
        return call.reply(Guild_Donate_Response{tier->copper > 0 ? Guild_Donate_Response::NoCopper
                                                                 : Guild_Donate_Response::NoPremium});
    }
    self.donated = true;
    // Dereferenced without a test: ownGuild has matched guildId, and a player with a guildId must
    // also stand in that guild's members.
    GuildMember& member = *guild->find(call.roleId());
    // The first gift of a new day starts the daily sum afresh; donateAll runs on. Contribution
    // also goes to the role itself through pay, as a balance apart from this record.
    if (member.day != self.day) member.donateToday = 0;
    member.day = self.day;
    member.donateAll += tier->contribution;
    member.donateToday += tier->contribution;
    guild->gainExp(tier->exp);
    call.reply(Guild_Donate_Response{Guild_Donate_Response::Donated});
    call.reply(donationHall(call, *guild));
    advanceDailyTask(call, chore::kDonate);
}

void impeachmentInfo(Call& call, const Guild_ImpeachmentInfoRequest& request) {
    const GuildRecord* guild = ownGuild(call, request.guildId);
    if (!guild) return call.refuse("您还未加入帮派");
    call.reply(Guild_ImpeachmentInfoResponse{.leaderAbsent = leaderAbsent(call.server, *guild),
                                             .mayImpeach = mayImpeach(*guild, call.roleId())});
}

// Puts the caller in the absent leader's place for a fee. The conditions are tested again here,
// since the client may ask without having opened the information first, and before payment, so a
// failed attempt costs nothing.
void impeach(Call& call, const Guild_ImpeachmentRequest& request) {
    GuildRecord* guild = ownGuild(call, request.guildId);
    if (!guild) return call.refuse("您还未加入帮派");
    if (!leaderAbsent(call.server, *guild) || !mayImpeach(*guild, call.roleId())) {
        return call.reply(Guild_ImpeachmentResponse{.result = 0});
    }
    if (!payOrRefuse(call, {.premium = kImpeachmentPrice})) return;
    // Taken before any post changes, so that old still names the former leader when the two pushes
    // go out. That leader stays in the guild as a plain member.
    GuildMember& old = guild->leader();
    old.post = std::string(kMemberPost);
    guild->find(call.roleId())->post = std::string(kGuildLeaderPost);
    pushMembership(call.server, old.id);
    pushMembership(call.server, call.roleId());
    call.reply(Guild_ImpeachmentResponse{.result = 1});
}

// A fixed answer with one row. The condition and reward are text for display and are not worked
// out from the caller's guild.
void activities(Call& call, const GuildActivityListActivityRequest& /*request*/) {
    call.reply(GuildActivityListActivityResponse{.rows = {{.activityId = 1,
                                                           .activityName = "帮派战",
                                                           .activityCondition = "帮派等级2级",
                                                           .activityReward = "铜钱、灵材",
                                                           .activityBtnState = 1}}});
}

// Moves one item between bag and warehouse.
void switchItem(Call& call, const USER_SwitchItem& request) {
    Role& role = roleOf(call);
    const bool toBank = request.direction == USER_SwitchItem::ToWarehouse;
    // Any other value must be refused here, or it would be taken for a move to the bag.
    if (!toBank && request.direction != USER_SwitchItem::ToBag) return call.refuse("无法移动该物品");
    std::list<Item>& from = toBank ? role.bag : role.bank;
    const auto item = std::ranges::find(from, request.itemId, &Item::id);
    if (item == from.end()) return call.refuse("该物品已不在这里");
    if (toBank && std::ssize(role.bank) >= role.bankSize) return call.refuse("仓库已满");
    if (!toBank && std::ssize(role.bag) >= role.bagSize) return call.refuse("背包已满");
    changeRole(call, [&](Role& changed) {
        std::list<Item>& source = toBank ? changed.bag : changed.bank;
        std::list<Item>& target = toBank ? changed.bank : changed.bag;
        // splice relinks the list node, so the item moves whole, without a copy. It needs an item
        // that exists, which the search above has settled; the search is repeated because the
        // lists now come from the role handed to the lambda.
        target.splice(target.end(), source, std::ranges::find(source, request.itemId, &Item::id));
    });
}

// Sells warehouse cells up to the ceiling: with 24 open, 6 more are allowed and 7 are refused.
void openBankCells(Call& call, const USER_ExpandGoodsStoreRequest& request) {
    const Role& role = roleOf(call);
    if (request.cells <= 0 || role.bankSize + request.cells > kBankCells) return call.refuse("没有可开启的格子了");
    const int64_t cells = request.cells;
    // The price follows the number asked for in this request, not the cells already open: 1 cell
    // costs 12, 2 cost 26 and 5 cost 80.
    if (!payOrRefuse(call, {.premium = cells * cells + 11 * cells})) return;
    roleOf(call).bankSize += request.cells;
    call.reply(USER_ExpandGoodsStoreResponse{
        .bankCurrent = roleOf(call).bankSize, .bankOpenedNum = 0, .bankAllNum = kBankCells});
}

}  // namespace

// The way to the guild list for all code here. Going around it could meet a world not yet seeded.
Guilds& guilds(Server& server) {
    Guilds& world = server.store.world<Guilds>();
    seed(world);
    return world;
}

// Zero stands for no guild and gives null, as does the id of a guild that has disbanded. The
// pointer leads to the stored record, so changes through it are kept.
GuildRecord* findGuild(Server& server, int32_t guildId) {
    if (guildId == 0) return nullptr;
    Guilds& world = guilds(server);
    return findBy(world.list, guildId, &GuildRecord::id);
}

// A bot's guild is not written in its Membership, so the lists are searched for it; a player's is
// read directly. Zero means none.
int32_t guildOf(Server& server, int32_t roleId) {
    if (isBot(roleId)) {
        for (const GuildRecord& guild : guilds(server).list) {
            if (guild.find(roleId)) return guild.id;
        }
        return 0;
    }
    return membershipOf(server, roleId).guildId;
}

// Gives 1 when the leader is offline and was last seen at least kAbsentDays ago: seen on day 200,
// it is 0 on day 214 and 1 on day 215.
int32_t leaderAbsent(Server& server, const GuildRecord& guild) {
    const int32_t leader = guild.leader().id;
    if (isOnline(server, leader)) return 0;
    const Membership& self = membershipOf(server, leader);
    return self.day - self.lastSeenDay >= kAbsentDays ? 1 : 0;
}

// Gives 1 to a member among the top three by contribution, unless that member leads. A leader in
// the top three uses up a place: with 900 for the leader and 500, 300 and 200 for the others, only
// those with 500 and 300 may impeach.
int32_t mayImpeach(const GuildRecord& guild, int32_t roleId) {
    // Sorted as a copy, so the guild's own order of members stays as it is.
    std::vector<GuildMember> ranked = guild.members;
    std::ranges::sort(ranked, std::greater{}, &GuildMember::donateAll);
    for (int place = 0; place < std::min<int>(kImpeachers, std::ssize(ranked)); ++place) {
        if (ranked[place].id == roleId && ranked[place].post != kGuildLeaderPost) return 1;
    }
    return 0;
}

void addGuilds(Server& server) {
    server.on<Guild_Request>(summary);
    server.on<Guild_ListRequest>(listGuilds);
    server.on<Guild_OtherListRequest>(viewGuild);
    server.on<Guild_BuildRequest>(found);
    server.on<Guild_ApplyRequest>(apply);
    server.on<Guild_ApprovalRequest>(decide);
    server.on<Guild_KickOutRequest>(kick);
    server.on<Guild_ExitRequest>(leave);
    server.on<Guild_AnnounceRequest>(announce);
    server.on<Guild_DonateInterfaceRequest>(openDonation);
    server.on<Guild_Donate>(donate);
    server.on<Guild_ImpeachmentInfoRequest>(impeachmentInfo);
    server.on<Guild_ImpeachmentRequest>(impeach);
    server.on<GuildActivityListActivityRequest>(activities);
    server.on<USER_SwitchItem>(switchItem);
    server.on<USER_ExpandGoodsStoreRequest>(openBankCells);
    // Fills the guild part of the login profile. Reading the caller's Membership here also marks
    // today as seen, so logging in is enough to end a leader's absence. The id and name are given
    // only when the guild lists the role as a member.
    server.hooks.on<USER_PlayerLoginResponse>([](Call& call, USER_PlayerLoginResponse& login) {
        const Membership& self = membershipOf(call);
        const GuildRecord* guild = findGuild(call.server, self.guildId);
        const GuildMember* member = guild ? guild->find(call.roleId()) : nullptr;
        auto& who = login.unit.profile;
        who.guildId = guild && member ? guild->id : 0;
        who.guild = guild && member ? guild->name : std::string();
        who.guildJob = member ? member->post : std::string();
    });
}

}  // namespace velmoran::server
