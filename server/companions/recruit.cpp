#include <algorithm>

#include "protocol/companion.h"
#include "protocol/player_sync.h"
#include "protocol/team.h"
#include "server/growth/former_companions.h"
#include "server/role/gains.h"
#include "server/role/outfit.h"
#include "server/role/player_login.h"
#include "server/role/strength.h"

// The recruitment hall: the companions that a role's level has brought, their terms in jade tokens, recruiting them
// and calling back those who left.
namespace velmoran::server {
namespace {

/// What a companion of the hall asks.
struct RecruitRow {
    int32_t id = 0;   // of its companion row
    int8_t jade = 0;  // `JadeColor`
    int32_t count = 0;
    int32_t level = 0;    // the role's least level
    int32_t visible = 0;  // from which the hall shows it

    SAVED_FIELDS(id, jade, count, level, visible)
};

struct RecruitFile {
    Table<RecruitRow> recruits;

    SAVED_FIELDS(recruits)
};

const Table<RecruitRow>& recruitRows() {
    static const RecruitFile file = loadData<RecruitFile>("recruits");
    return file.recruits;
}

const Unit* formerUnit(Call& call, int32_t companion) {
    return findBy(call.state<FormerCompanions>().units, companion, &Unit::id);
}

int32_t flagOf(Call& call, const Role& role, int32_t companion) {
    int32_t flag = RECURIT_FLAG_OPEN | RECURIT_FLAG_RECRUITABLE;
    if (role.findUnit(companion)) return flag | RECURIT_FLAG_RECRUITED;
    if (formerUnit(call, companion)) return flag | RECURIT_FLAG_LEAVED;
    return flag;
}

RecruitableCompanion recordOf(Call& call, const Role& role, const RecruitRow& terms) {
    const FighterRow& row = gameData().companions.get(terms.id);
    const Attributes base = baseAttributes(row, role.level);
    return {.id = row.id,
            .name = row.name,
            .portrait = row.id,
            .image = row.id,
            .jobTitle = gameData().jobs.get(row.job).name,
            .skill = row.skill,
            .desc = row.skillDesc,
            .level = role.level,
            .powerValue = base[ATTR_POWER],
            .skillValue = base[ATTR_SKILL],
            .magicValue = base[ATTR_MAGIC],
            .hp = base[ATTR_HPMAX],
            .recruitFlag = flagOf(call, role, row.id),
            .quality = row.quality,
            .legend = row.legend,
            .resType = JadeColor{terms.jade},
            .resCount = terms.count,
            .companionLevel = terms.level,
            .visibleLevel = terms.visible};
}

void list(Call& call, const USER_CompanionListRequest& /*request*/) {
    const Role& role = roleOf(call);
    USER_CompanionListResponse reply;
    for (const RecruitRow& terms : recruitRows()) {
        if (role.level >= terms.visible) reply.companions.push_back(recordOf(call, role, terms));
    }
    call.reply(reply);
}

/// A newcomer takes the first free slot of the formation while it has room, so that they fight from the next battle;
/// a full formation leaves them on the bench.
void enlist(Call& call, int32_t companion) {
    Role& role = roleOf(call);
    const auto before = role.formation;
    placeInFormation(role, companion);
    if (role.formation != before) {
        call.reply(USER_FormationPutResponse{.slots = {role.formation.begin(), role.formation.end()}});
    }
}

/// One who left comes back as he was, and asks no tokens.
void callBack(Call& call, int32_t companion) {
    auto& former = call.state<FormerCompanions>().units;
    const Unit returning = *findBy(former, companion, &Unit::id);
    changeRole(call, [&](Role& changed) { changed.team.push_back(returning); });
    std::erase_if(former, [&](const Unit& each) { return each.id == companion; });
}

void recruit(Call& call, const USER_CompanionRecuritRequest& request) {
    const Role& role = roleOf(call);
    const RecruitRow* terms = recruitRows().find(request.companionId);
    if (!terms || role.level < terms->visible) return call.refuse("封神殿里没有这位伙伴");
    if (role.findUnit(terms->id)) return call.refuse("这位伙伴已在队伍中");
    if (role.level < terms->level) return call.refuse("角色等级不足，无法招募");
    // The new member's push is the answer.
    if (formerUnit(call, terms->id)) {
        callBack(call, terms->id);
    } else if (!pay(call, {.jade = jadeTokens(JadeColor{terms->jade}, terms->count)}, {.companions = {terms->id}})) {
        return call.refuse("玉牌不足，可在鉴宝阁获得");
    }
    enlist(call, terms->id);
}

void pushTokens(Call& call, LoggedIn& /*event*/) {
    USER_SyncCardInfo push;
    const Jade& jade = roleOf(call).jade;
    for (size_t color = 0; color < jade.size(); ++color) {
        push.tokens.push_back({.color = JadeColor(color), .count = static_cast<int32_t>(jade[color])});
    }
    call.reply(push);
}

}  // namespace

void addRecruit(Server& server) {
    recruitRows();  // so that damaged data stops the server at its start
    server.on<USER_CompanionListRequest>(list);
    server.on<USER_CompanionRecuritRequest>(recruit);
    server.hooks.on<LoggedIn>(pushTokens);
}

}  // namespace velmoran::server
