#include <algorithm>

#include "server/fates/fate_palace.h"
#include "server/role/gains.h"

// Taking the drawn fates out of the palace: collecting them into the fate bag, selling them, and devouring the bag's.

namespace velmoran::server {
namespace {

constexpr int8_t kGrey = 0;
constexpr int64_t kGreyCopper = 300;

bool bagHasRoom(const Role& role) {
    return std::ssize(role.fateBag) < role.fateBagSize;
}

/// Moves one fate from the grid to the bag, or drops it when it is only fodder. The bag sync does not follow: the
/// client moves the fate by itself.
void collect(Role& role, FatePalace& palace, std::list<OwnedFate>::iterator fate) {
    if (!isFodder(*fate)) role.fateBag.push_back(*fate);
    palace.grid.erase(fate);
}

void getOne(Call& call, const HUNTFATE_GetOneRequest& request) {
    FatePalace& palace = palaceOf(call);
    Role& role = roleOf(call);
    const auto fate = std::ranges::find(palace.grid, request.fateId, &OwnedFate::id);
    if (fate == palace.grid.end() || !bagHasRoom(role)) return call.reply(HUNTFATE_GetOneResponse{});
    collect(role, palace, fate);
    call.reply(HUNTFATE_GetOneResponse{request.fateId});
}

/// Answered even with nothing to collect, since the reply unlocks the palace.
void getAll(Call& call, const HUNTFATE_GetAllRequest& /*request*/) {
    FatePalace& palace = palaceOf(call);
    Role& role = roleOf(call);
    HUNTFATE_GetAllResponse reply;
    for (auto fate = palace.grid.begin(); fate != palace.grid.end() && bagHasRoom(role);) {
        const auto next = std::next(fate);
        if (fate->row().quality > kGrey) {
            reply.fateIds.push_back(fate->id);
            collect(role, palace, fate);
        }
        fate = next;
    }
    call.reply(reply);
}

/// Grey fates sell for copper, the others for fragments.
Prize priceOf(const OwnedFate& fate) {
    const int8_t quality = fate.row().quality;
    if (quality == kGrey) return {.copper = kGreyCopper};
    return {.fragments = int64_t(quality) * fate.level};
}

void sellOne(Call& call, const HUNTFATE_SellOneRequest& request) {
    FatePalace& palace = palaceOf(call);
    const auto fate = std::ranges::find(palace.grid, request.fateId, &OwnedFate::id);
    if (fate == palace.grid.end()) return call.refuse("这件仙器已经不在了");
    const Prize price = priceOf(*fate);
    palace.grid.erase(fate);
    grant(call, price);
    call.reply(HUNTFATE_SellOneResponse{request.fateId});
}

/// Sells the grey fates. Answered even with nothing to sell, since the reply unlocks the palace.
void sellAll(Call& call, const HUNTFATE_SellAllRequest& /*request*/) {
    FatePalace& palace = palaceOf(call);
    HUNTFATE_SellAllResponse reply;
    Prize price;
    std::erase_if(palace.grid, [&](const OwnedFate& fate) {
        if (fate.row().quality != kGrey) return false;
        reply.fateIds.push_back(fate.id);
        price.copper += priceOf(fate).copper;
        return true;
    });
    if (price.copper > 0) grant(call, price);
    call.reply(reply);
}

void confirmDevourAll(Call& call, const HUNTFATE_ConfirmDevourAllRequest& /*request*/) {
    call.reply(HUNTFATE_ConfirmDevourAllResponse{palaceOf(call).devourFlags});
}

bool flagged(const std::vector<int8_t>& flags, const OwnedFate& fate) {
    const int flag = fate.row().quality - 1;  // the flags begin at white
    return flag >= 0 && flag < std::ssize(flags) && flags[size_t(flag)] == 1;
}

/// The bag's best fate of a quality that is kept eats all those of the flagged qualities.
void devourAll(Call& call, const HUNTFATE_DevourAllRequest& request) {
    if (std::ranges::count(request.devourFlags, 1) == 0) return call.refuse("至少要选择一个品质");
    palaceOf(call).devourFlags = request.devourFlags;
    std::list<OwnedFate>& bag = roleOf(call).fateBag;
    auto best = bag.end();
    for (auto fate = bag.begin(); fate != bag.end(); ++fate) {
        if (flagged(request.devourFlags, *fate)) continue;
        if (best == bag.end() ||
            std::pair(fate->row().quality, fate->totalExp()) > std::pair(best->row().quality, best->totalExp())) {
            best = fate;
        }
    }
    if (best != bag.end()) {
        for (auto fate = bag.begin(); fate != bag.end();) {
            if (fate != best && flagged(request.devourFlags, *fate)) {
                absorb(*best, *fate);
                fate = bag.erase(fate);
            } else {
                ++fate;
            }
        }
    }
    call.reply(HUNTFATE_DevourAllResponse{});
    syncFateBag(call);
}

}  // namespace

void addFateHarvest(Server& server) {
    server.on<HUNTFATE_GetOneRequest>(getOne);
    server.on<HUNTFATE_GetAllRequest>(getAll);
    server.on<HUNTFATE_SellOneRequest>(sellOne);
    server.on<HUNTFATE_SellAllRequest>(sellAll);
    server.on<HUNTFATE_ConfirmDevourAllRequest>(confirmDevourAll);
    server.on<HUNTFATE_DevourAllRequest>(devourAll);
}

}  // namespace velmoran::server
