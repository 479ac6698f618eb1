#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/guild.h"
#include "server/archive.h"
#include "server/server.h"

// The guilds of the game server, which the guild war reads too.

namespace velmoran::server {

struct GuildMember {
    int32_t id = 0;
    std::string post;
    int64_t donateAll = 0;
    int64_t donateToday = 0;
    int32_t day = 0;  // of `donateToday`

    SAVED_FIELDS(id, post, donateAll, donateToday, day)
};

struct Applicant {
    int32_t id = 0;
    std::string date;

    SAVED_FIELDS(id, date)
};

/// Experience that a guild of this level needs for the next.
constexpr int64_t guildExpToLevel(int32_t level) {
    return 1000 * int64_t(level);
}

struct GuildRecord {
    int32_t id = 0;
    std::string name;
    int32_t level = 1;
    int64_t exp = 0;
    std::string bulletin;
    /// The leader among them has the leader's post.
    std::vector<GuildMember> members;
    std::vector<Applicant> applicants;

    int32_t capacity() const { return 10 + 5 * level; }
    const GuildMember& leader() const {
        const auto found = std::ranges::find(members, kGuildLeaderPost, &GuildMember::post);
        return found != members.end() ? *found : members.front();
    }
    GuildMember& leader() { return const_cast<GuildMember&>(std::as_const(*this).leader()); }
    const GuildMember* find(int32_t roleId) const {
        const auto found = std::ranges::find(members, roleId, &GuildMember::id);
        return found != members.end() ? &*found : nullptr;
    }
    GuildMember* find(int32_t roleId) { return const_cast<GuildMember*>(std::as_const(*this).find(roleId)); }
    bool findApplicant(int32_t roleId) const {
        return std::ranges::find(applicants, roleId, &Applicant::id) != applicants.end();
    }
    void gainExp(int64_t gained) {
        exp += gained;
        while (exp >= guildExpToLevel(level)) exp -= guildExpToLevel(level++);
    }

    SAVED_FIELDS(id, name, level, exp, bulletin, members, applicants)
};

struct Guilds {
    static constexpr auto section = "guilds";
    bool seeded = false;
    int32_t nextId = 1;
    std::vector<GuildRecord> list;

    SAVED_FIELDS(seeded, nextId, list)
};

/// A role's place among the guilds.
struct Membership {
    static constexpr auto section = "guild";
    int32_t guildId = 0;
    std::vector<int32_t> applied;  // guilds asked to join
    int32_t day = 0;               // of `donated`
    bool donated = false;
    int32_t lastSeenDay = 0;

    SAVED_FIELDS(guildId, applied, day, donated, lastSeenDay)
};

/// The guilds, the bots' among them from the first use on.
Guilds& guilds(Server& server);
/// Null for 0 or a guild that has gone.
GuildRecord* findGuild(Server& server, int32_t guildId);
/// The guild of a player or a bot, or 0.
int32_t guildOf(Server& server, int32_t roleId);
/// 1 when the leader has stayed away long enough to be replaced.
int32_t leaderAbsent(Server& server, const GuildRecord& guild);
/// 1 for a member among those of most contribution, the leader aside.
int32_t mayImpeach(const GuildRecord& guild, int32_t roleId);

/// The reigning champion of the guild war, or empty.
std::string championName(Server& server);
/// The champion and the runner-up have prizes for their master to hand out.
bool hasWarPrizes(Server& server, int32_t guildId);

}  // namespace velmoran::server
