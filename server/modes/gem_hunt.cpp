#include <algorithm>

#include <fmt/format.h>

#include "protocol/gem.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/privileges.h"

// The gem hunt: a few finds a day, each of one of six gems at the role's gem level, whose count premium currency may
// double tier by tier before the gems are taken into the gem bag. Tokens from the bag buy more finds, a few times a
// day by the VIP table, which also decides who picks the gem of a find.
namespace velmoran::server {
namespace {

struct TierRow {
    int8_t multiple = 1;
    int8_t visible = 0;  // VIP level from which its number shows
    int8_t open = 0;     // VIP level from which a double may reach it
    int32_t rate = 0;    // per cent, of a double that reaches it
    int32_t price = 0;   // premium, of that double
    SAVED_FIELDS(multiple, visible, open, rate, price)
};

struct HuntTable {
    int32_t usesADay = 0;
    int32_t token = 0;
    std::vector<int32_t> gems;  // the level-1 template of each kind, by kind
    int32_t levelsEvery = 1;    // role levels to each gem level
    int32_t topLevel = 1;
    std::array<int32_t, 2> counts{1, 1};
    int32_t vipBonus = 0;  // per cent of odds a VIP level adds
    std::string vipTip;
    std::vector<TierRow> tiers;
    SAVED_FIELDS(usesADay, token, gems, levelsEvery, topLevel, counts, vipBonus, vipTip, tiers)
};

const HuntTable& table() {
    static const HuntTable rows = loadData<HuntTable>("gem_hunt");
    return rows;
}

struct Find {
    int32_t gem = 0;  // the template
    int32_t count = 0;
    int32_t tier = 0;  // from 0
    SAVED_FIELDS(gem, count, tier)
};

struct Hunt {
    static constexpr auto section = "gem_hunt";
    int32_t day = 0;
    int32_t used = 0;
    int32_t bought = 0;
    std::optional<Find> find;  // until it is taken, whatever the day
    SAVED_FIELDS(day, used, bought, find)
};

Hunt& huntOf(Call& call) {
    Hunt& hunt = call.state<Hunt>();
    if (const int32_t day = dayNumber(call.server.clock); hunt.day != day) {
        hunt = {.day = day, .find = hunt.find};
    }
    return hunt;
}

int32_t usesLeft(const Hunt& hunt) {
    return std::max(0, table().usesADay + hunt.bought - hunt.used);
}

int32_t gemLevel(const Role& role) {
    return std::clamp(1 + role.level / table().levelsEvery, 1, table().topLevel);
}

/// The gems that a find may reveal now, by kind.
std::vector<int32_t> gemsFor(const Role& role) {
    std::vector<int32_t> gems;
    for (const int32_t first : table().gems) gems.push_back(first + gemLevel(role) - 1);
    return gems;
}

bool picksGem(const Role& role) {
    return stepAt(gameData().privileges.get(VIP_ID_GEM_SEEK).paid, role.vipLevel()) == 1;
}

int32_t bonusOf(const Role& role) {
    return table().vipBonus * role.vipLevel();
}

GEM_DoubleResponse doubling(const Role& role, const Find& find, int8_t result) {
    const std::vector<TierRow>& tiers = table().tiers;
    const auto at = size_t(find.tier);
    const TierRow& next = tiers.at(std::min(at + 1, tiers.size() - 1));
    const bool last = at + 1 >= tiers.size();
    return {.result = result,
            .multipleCur = tiers.at(at).multiple,
            .multipleDst = next.multiple,
            .multipleCoin = last ? 0 : next.price,
            .multipleBasicSucRate = last ? 0 : next.rate,
            .multipleAddSucRate = last ? 0 : std::min(100, next.rate + bonusOf(role)),
            .multipleRate = last ? 0 : bonusOf(role)};
}

GEM_RevealerResponse revealed(const Find& find) {
    const ItemRow& row = gameData().items.get(find.gem);
    return {.iconId = row.icon, .type = GemKind(row.gem), .level = row.level, .count = find.count};
}

GEM_GamingOpenResponse opening(Call& call) {
    const Role& role = roleOf(call);
    const Hunt& hunt = huntOf(call);
    GEM_GamingOpenResponse reply{.gemSeekMaxTimes = int8_t(table().usesADay), .itemId = table().token};
    for (const int32_t gem : gemsFor(role)) {
        const ItemRow& row = gameData().items.get(gem);
        reply.gems.push_back({.id = gem, .iconId = row.icon, .type = GemKind(row.gem), .level = row.level});
    }
    for (const TierRow& tier : table().tiers) reply.tiers.push_back({tier.multiple, tier.visible, tier.open});
    reply.vipTip = table().vipTip;
    reply.initResult = hunt.find ? GEM_GamingOpenResponse::kFindPending : int8_t{1};
    return reply;
}

void open(Call& call, const GEM_GamingOpenRequest& /*request*/) {
    const Hunt& hunt = huntOf(call);
    if (hunt.find) {
        call.reply(doubling(roleOf(call), *hunt.find, 1));
        call.reply(revealed(*hunt.find));
    }
    call.reply(opening(call));
    call.reply(GEM_GainTokenResponse{int8_t(usesLeft(hunt))});
}

void seek(Call& call, const GEM_RevealerRequest& request) {
    Hunt& hunt = huntOf(call);
    const Role& role = roleOf(call);
    if (hunt.find) return call.refuse("还有宝石没有领取");
    if (usesLeft(hunt) <= 0) return call.refuse("今日寻宝次数已用完");
    const std::vector<int32_t> gems = gemsFor(role);
    int32_t gem = call.server.random.pick(gems);
    if (request.gemId != GEM_RevealerRequest::kServerPicks) {
        if (!picksGem(role)) return call.refuse("VIP等级不足，不能指定宝石");
        if (std::ranges::find(gems, request.gemId) == gems.end()) return call.refuse("没有这种宝石");
        gem = request.gemId;
    }
    ++hunt.used;
    hunt.find = Find{.gem = gem, .count = call.server.random.between(table().counts[0], table().counts[1])};
    call.reply(doubling(role, *hunt.find, 1));
    call.reply(revealed(*hunt.find));
    call.reply(GEM_GainTokenResponse{int8_t(usesLeft(hunt))});
}

void doubleFind(Call& call, const GEM_DoubleRequest& /*request*/) {
    Hunt& hunt = huntOf(call);
    if (!hunt.find) return call.refuse("还没有寻到宝石");
    Find& find = *hunt.find;
    if (size_t(find.tier) + 1 >= table().tiers.size()) return call.refuse("已经是最高倍数了");
    const TierRow& next = table().tiers[size_t(find.tier) + 1];
    if (roleOf(call).vipLevel() < next.open) return call.refuse(fmt::format("VIP{}才能继续翻倍", next.open));
    if (!payOrRefuse(call, {.premium = next.price})) return;
    const Role& role = roleOf(call);
    const bool won = call.server.random.between(1, 100) <= std::min(100, next.rate + bonusOf(role));
    if (won) ++find.tier;
    call.reply(doubling(role, find, won ? GEM_DoubleResponse::kSucceeded : GEM_DoubleResponse::kFailed));
}

void take(Call& call, const GEM_GainStoneRequest& /*request*/) {
    Hunt& hunt = huntOf(call);
    if (!hunt.find) return call.refuse("还没有寻到宝石");
    const Find find = *std::exchange(hunt.find, std::nullopt);
    grant(call, {.items = {{find.gem, find.count * table().tiers.at(size_t(find.tier)).multiple}}});
    call.reply(GEM_GainStoneResponse{});
}

void buyUses(Call& call, const GEM_GainTokenRequest& /*request*/) {
    Hunt& hunt = huntOf(call);
    const VIPInfo counter = vipCounter(roleOf(call), VIP_ID_GEM_SEEK_ADD);
    if (counter.freeCount <= 0) return call.refuse("今日兑换次数已用完");
    const Cost cost{.items = {{table().token, counter.payCount}}, .use = VIP_ID_GEM_SEEK_ADD};
    if (!payOrRefuse(call, cost)) return;
    hunt.bought += counter.payCost;
    call.reply(GEM_GainTokenResponse{int8_t(usesLeft(hunt))});
}

}  // namespace

void addGemHunt(Server& server) {
    server.on<GEM_GamingOpenRequest>(open);
    server.on<GEM_RevealerRequest>(seek);
    server.on<GEM_DoubleRequest>(doubleFind);
    server.on<GEM_GainStoneRequest>(take);
    server.on<GEM_GainTokenRequest>(buyUses);
}

}  // namespace velmoran::server
