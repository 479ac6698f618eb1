/*
 * Works from a table loaded once and from two saved facts per role: the pack levels bought, and
 * whether the first-charge gift was claimed. Button states are not stored; stateOf works them out
 * when a message needs them, so a purchase or a new VIP level shows in the next message without
 * more bookkeeping. Buying and claiming both check for room before anything is paid or recorded.
 * At login the role is sent the full picture; afterwards pushPackStatus is repeated after a
 * purchase and after a change of VIP level.
 */
#include <set>

#include "protocol/vip.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/records.h"

// The VIP pages' gift packs, one for each VIP level, which premium currency buys once the level is reached, and the
// gift of the first top-up.
namespace velmoran::server {
namespace {

struct PackRow {
    int32_t level = 0;
    int32_t orig = 0;
    int32_t price = 0;
    std::vector<Prize> goods;  // in groups, as the pages show them

    // Amounts add up and lists are joined end to end: groups of 100 and 200 copper give 300, while
    // an item found in two groups keeps two entries.
    Prize whole() const {
        Prize sum;
        for (const Prize& group : goods) {
            sum.copper += group.copper;
            sum.premium += group.premium;
            sum.items.insert(sum.items.end(), group.items.begin(), group.items.end());
            sum.fates.insert(sum.fates.end(), group.fates.begin(), group.fates.end());
            sum.companions.insert(sum.companions.end(), group.companions.begin(), group.companions.end());
        }
        return sum;
    }

    SAVED_FIELDS(level, orig, price, goods)
};

struct FirstChargeRow {
    std::string picture;
    std::vector<Prize> gifts;  // one for each slot

    SAVED_FIELDS(picture, gifts)
};

struct VipTable {
    std::string portrait;
    std::vector<PackRow> packs;  // level 1 first
    FirstChargeRow firstCharge;

    SAVED_FIELDS(portrait, packs, firstCharge)
};

// If loading throws, the static stays unset and the next call tries again.
const VipTable& table() {
    static const VipTable rows = loadData<VipTable>("vip_packs");
    return rows;
}

// Packs are remembered by level, not by place in the table, so changing a level in the data
// changes which pack counts as bought.
struct VipGifts {
    static constexpr auto section = "vip_gifts";
    std::set<int32_t> bought;  // pack levels
    bool firstClaimed = false;

    SAVED_FIELDS(bought, firstClaimed)
};

// The numbers themselves go to the client, in `btnState` and in the states that openPages lists.
enum PackState : int8_t { kBuyable = 0, kBought = 1, kLocked = 2 };

// A purchase is looked up first, so a bought pack stays bought whatever the VIP level. At VIP
// level 5, an unbought pack 5 is buyable and pack 6 is locked.
PackState stateOf(Call& call, const PackRow& pack) {
    if (call.state<VipGifts>().bought.contains(pack.level)) return kBought;
    return roleOf(call).vipLevel() >= pack.level ? kBuyable : kLocked;
}

/// One gift or group as the client reads it: items, then fates, then companions.
PrizeGroup<int16_t> groupOf(const Prize& prize) {
    return showPrize<int16_t>(prize);
}

void pushPacks(Call& call) {
    IOS_VIP_PackInfoSync sync{.firstShown = int8_t(call.state<VipGifts>().firstClaimed ? 1 : 0)};
    for (const PackRow& pack : table().packs) {
        VipPack shown{.btnState = stateOf(call, pack), .originalPrice = pack.orig, .privilegePrice = pack.price};
        for (const Prize& group : pack.goods) shown.groups.push_back(groupOf(group));
        sync.packs.push_back(std::move(shown));
    }
    call.reply(sync);
}

/// The highest level whose pack waits to be bought, which the hub's gift icon offers.
void pushPackStatus(Call& call) {
    IOS_VIP_PackStatusSync status;
    for (const PackRow& pack : table().packs) {
        // A later buyable pack overwrites an earlier one, which gives the highest only because the
        // table rises by level. With packs 1 to 3 reached and 3 bought, the result is 2. With none
        // buyable, the status goes out with its defaults.
        if (stateOf(call, pack) == kBuyable) status = {.giftLevel = int8_t(pack.level), .page = int8_t(pack.level)};
    }
    call.reply(status);
}

bool firstChargeClaimable(Call& call) {
    return roleOf(call).totalCharge > 0 && !call.state<VipGifts>().firstClaimed;
}

void openPages(Call& call, const IOS_VIP_OpenRequest&) {
    IOS_VIP_OpenResponse reply{.isShown = IOS_VIP_OpenResponse::kWithDetails, .animationId = table().portrait};
    // The states carry no level, so they must keep the table's order.
    for (const PackRow& pack : table().packs) reply.states.push_back(uint8_t(stateOf(call, pack)));
    call.reply(reply);
}

void buyPack(Call& call, const IOS_VIP_BuyPackRequest& request) {
    const PackRow* pack = findBy(table().packs, int32_t(request.level), &PackRow::level);
    if (!pack) return call.refuse("没有这个礼包");
    const PackState state = stateOf(call, *pack);
    if (state == kLocked) return call.refuse("VIP等级不足");
    if (state == kBought) return call.refuse("该礼包已经购买过了");
    const Prize goods = pack->whole();
    if (!roomOrRefuse(call, goods)) return;
    // The goods go in along with the price, and no grant call follows here as it does in
    // claimFirstCharge. The pack is recorded as bought only once this has succeeded.
    if (!payOrRefuse(call, {.premium = pack->price}, goods)) return;
    call.state<VipGifts>().bought.insert(pack->level);
    call.reply(IOS_VIP_BuyPackResponse{.level = request.level});
    pushPackStatus(call);
}

void openFirstCharge(Call& call, const IOS_CHARGE_FirstChargeOpenRequest&) {
    IOS_CHARGE_FirstChargeOpenResponse reply{.state = int8_t(firstChargeClaimable(call) ? 1 : 0),
                                             .picture = table().firstCharge.picture};
    for (const Prize& gift : table().firstCharge.gifts) reply.gifts.push_back(groupOf(gift));
    call.reply(reply);
}

void claimFirstCharge(Call& call, const IOS_CHARGE_GetFirstChargeAwardRequest&) {
    if (!firstChargeClaimable(call)) return call.reply(IOS_CHARGE_GetFirstChargeAwardResponse{.state = 0});
    const Prize gifts = PackRow{.goods = table().firstCharge.gifts}.whole();
    if (!roomOrRefuse(call, gifts)) return;
    // Set before the grant, so that whatever the grant sets off already finds the gift claimed.
    call.state<VipGifts>().firstClaimed = true;
    grant(call, gifts);
    call.reply(IOS_CHARGE_GetFirstChargeAwardResponse{.state = IOS_CHARGE_GetFirstChargeAwardResponse::kGranted});
    call.reply(IOS_Fir_Pay{.state = 0});
}

}  // namespace

void addVipGifts(Server& server) {
    server.on<IOS_VIP_OpenRequest>(openPages);
    server.on<IOS_VIP_BuyPackRequest>(buyPack);
    server.on<IOS_CHARGE_FirstChargeOpenRequest>(openFirstCharge);
    server.on<IOS_CHARGE_GetFirstChargeAwardRequest>(claimFirstCharge);
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) {
        call.reply(USER_SyncChargeInfoNew{.CZUrl = table().portrait});
        pushPacks(call);
        pushPackStatus(call);
        // 1 until the gift is claimed, even for a role that has not charged yet; openFirstCharge's
        // state also asks for a charge.
        call.reply(IOS_Fir_Pay{.state = int8_t(call.state<VipGifts>().firstClaimed ? 0 : 1)});
    });
    server.hooks.on<RoleChanged>([](Call& call, RoleChanged& change) {
        if (change.after.vipLevel() != change.before.vipLevel()) pushPackStatus(call);
    });
}

}  // namespace velmoran::server
