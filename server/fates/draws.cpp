/*
 * Draws fates at random into the palace grid, where they wait to be taken out. The veil decides
 * the price and the odds of the next draw, and every draw moves it up a step or back to 0. A
 * summon buys a golden veil, which has better odds until it falls. Single and batch draws both go
 * through drawOnce, which takes no payment, so its callers must check for a free cell and charge
 * first.
 */
#include <algorithm>

#include "protocol/player_login.h"
#include "server/daily_tasks.h"
#include "server/fates/fate_palace.h"
#include "server/role/gains.h"
#include "server/role/privileges.h"
#include "server/role/records.h"

// The draws of the fate palace: the veil, the batch and the daily summon.

namespace velmoran::server {
namespace {

constexpr int kPlainTop = 4;       // the veil rises no higher by itself
constexpr int8_t kGoldenVeil = 3;  // where a summon sets it
constexpr int32_t kBatchLevel = 50;
constexpr int64_t kSummonEssence = 10;

/// The chance, in percent, that the veil rises by a step after a draw at each quality; otherwise it falls back to 0,
/// which also ends a golden veil.
constexpr std::array<int, kVeilQualities> kRise{60, 45, 30, 20, 0, 0};
constexpr int kGoldenRise = 50;

/// The fate qualities that a veil yields, worst first, with their weights.
struct Yield {
    std::array<int, 6> weights;  // by fate quality
};
// Indexed by the veil. Each row, like the golden one, must add up to 100, because drawnQuality
// rolls against 100.
constexpr std::array<Yield, kVeilQualities> kPlainYields{{
    {{70, 0, 30, 0, 0, 0}},
    {{50, 0, 50, 0, 0, 0}},
    {{30, 0, 50, 20, 0, 0}},
    {{0, 0, 40, 45, 15, 0}},
    {{0, 0, 0, 50, 40, 10}},
    {{0, 0, 0, 40, 40, 20}},
}};
constexpr std::array<int, 6> kGoldenYield{0, 0, 0, 0, 80, 20};  // purple or orange, as the palace's help says

// Takes the weights off the roll until nothing is left of it. With 70, 0, 30, a roll of 70 ends at
// quality 0; a roll of 71 leaves 1, passes the zero weight unchanged and ends at quality 2. A
// weight of 0 is therefore never drawn.
int8_t drawnQuality(Random& random, const std::array<int, 6>& weights) {
    int roll = random.between(1, 100);
    for (size_t quality = 0; quality < weights.size(); ++quality) {
        roll -= weights[quality];
        if (roll <= 0) return int8_t(quality);
    }
    return 0;
}

// The fate table needs at least one row for each quality that has a weight, or pick is handed an
// empty list.
int32_t drawnFate(Random& random, int8_t quality) {
    std::vector<int32_t> kinds;
    for (const FateRow& row : gameData().fates) {
        if (row.quality == quality) kinds.push_back(row.id);
    }
    return random.pick(kinds);
}

/// Draws one fate into the grid and moves the veil on. The price is the caller's.
OwnedFate& drawOnce(Call& call) {
    FatePalace& palace = palaceOf(call);
    Random& random = call.server.random;
    // Read before the veil moves, so the yield, the chance to rise and the ceiling all belong to
    // the veil that was paid for.
    const bool golden = palace.golden && palace.veil >= kGoldenVeil;
    const auto& weights = golden ? kGoldenYield : kPlainYields.at(size_t(palace.veil)).weights;
    palace.grid.push_back(roleOf(call).makeFate(drawnFate(random, drawnQuality(random, weights))));

    // At a plain veil of 4 the chance is 0, so the next draw falls back to 0. A golden veil has an
    // even chance at every step and may climb to the last quality.
    const bool rises = random.between(1, 100) <= (golden ? kGoldenRise : kRise.at(size_t(palace.veil)));
    const int top = golden ? kVeilQualities - 1 : kPlainTop;
    palace.veil = rises ? int8_t(std::min(palace.veil + 1, top)) : int8_t(0);
    // A fall lands on 0, so this is where a summon's effect ends; a later plain climb to 3 does
    // not bring it back.
    if (palace.veil <= 2) palace.golden = false;
    // Counted for each draw, so a batch of ten advances the chore ten times.
    advanceDailyTask(call, chore::kFate);
    return palace.grid.back();
}

// Free and paid uses together, cut off at kUnlimitedSummons.
int32_t summonsLeft(const Role& role) {
    const VIPInfo counter = vipCounter(role, VIP_ID_HUNT_FOURSTAT);
    return std::min(counter.freeCount + counter.payCount, kUnlimitedSummons);
}

// Either the privilege or level 50 is enough.
bool batchOpen(const Role& role) {
    return vipCounter(role, VIP_ID_HUNT_AUTO).payCount == 1 || role.level >= kBatchLevel;
}

std::vector<int8_t> bytesOf(std::initializer_list<bool> flags) {
    std::vector<int8_t> bytes;
    for (const bool flag : flags) bytes.push_back(flag ? 1 : 0);
    return bytes;
}

void init(Call& call, const HUNTFATE_InitRequest& /*request*/) {
    const FatePalace& palace = palaceOf(call);
    const Role& role = roleOf(call);
    call.reply(HUNTFATE_InitResponse{.quality = palace.veil,
                                     .summonPrice = vipCounter(role, VIP_ID_HUNT_FOURSTAT).payCost,
                                     .golden = int8_t(palace.golden ? 1 : 0),
                                     .summonsLeft = summonsLeft(role),
                                     .devourFlags = palace.devourFlags,
                                     .lazySwitches = bytesOf({palace.autoCollect, palace.autoDevour})});
}

// Refused from veil 3 upward, where a summon would gain no step and could even lower a veil of 4.
// It draws nothing itself: the reply has no fate, and the next ordinary draw uses the golden odds.
void summon(Call& call) {
    FatePalace& palace = palaceOf(call);
    if (palace.golden || palace.veil >= kGoldenVeil) return call.refuse("仙女已揭开面纱，先选秀再召唤吧");
    if (summonsLeft(roleOf(call)) <= 0) return call.refuse("抱歉，今日召唤次数已用完。");
    if (!payOrRefuse(call, {.use = VIP_ID_HUNT_FOURSTAT}, {.essence = kSummonEssence})) return;
    palace.veil = kGoldenVeil;
    palace.golden = true;
    // The count is read again here, after the payment has taken one use.
    call.reply(HUNTFATE_HuntOnceResponse{.nextQuality = palace.veil, .summonsLeft = summonsLeft(roleOf(call))});
}

void huntOnce(Call& call, const HUNTFATE_HuntOnceRequest& request) {
    if (request.quality == kSummonQuality) return summon(call);
    FatePalace& palace = palaceOf(call);
    // The client names the veil it saw, so a draw is never charged at the price of a different
    // one.
    if (request.quality != palace.veil) return call.refuse("仙女的星级已经变了，请再选一次");
    if (std::ssize(palace.grid) >= kPalaceCells) return call.refuse("选秀宫已满，请先收取仙器");
    // The price must be taken before drawOnce, which changes the veil.
    if (!payOrRefuse(call, {.copper = veilPrice(palace.veil)})) return;
    const OwnedFate& fate = drawOnce(call);
    call.reply(HUNTFATE_HuntOnceResponse{
        .nextQuality = palace.veil, .fate = recordOf(fate), .summonsLeft = summonsLeft(roleOf(call))});
}

void huntAll(Call& call, const HUNTFATE_HuntAllRequest& /*request*/) {
    if (!batchOpen(roleOf(call))) return call.refuse("VIP3或主角50级开启一键选秀");
    FatePalace& palace = palaceOf(call);
    HUNTFATE_HuntAllResponse reply;
    // Room is tested before payment, so a full grid costs nothing. The price is worked out anew
    // each round because the veil has moved, and running out of copper simply ends the batch.
    while (std::ssize(palace.grid) < kPalaceCells && pay(call, {.copper = veilPrice(palace.veil)})) {
        reply.fates.push_back(recordOf(drawOnce(call)));
        // Entry for entry with fates: the veil as it stands after that draw.
        reply.qualities.push_back(palace.veil);
    }
    // Set only when the very first payment failed; a grid that was full from the start gives an
    // empty reply without it.
    if (reply.fates.empty() && std::ssize(palace.grid) < kPalaceCells) reply.outOfCopper = 1;
    call.reply(reply);
}

void setLazy(Call& call, const HUNTFATE_tougelanState& request) {
    FatePalace& palace = palaceOf(call);
    palace.autoCollect = request.autoCollect != 0;
    palace.autoDevour = request.autoDevour != 0;
}

}  // namespace

void addFateDraws(Server& server) {
    server.on<HUNTFATE_InitRequest>(init);
    server.on<HUNTFATE_HuntOnceRequest>(huntOnce);
    server.on<HUNTFATE_HuntAllRequest>(huntAll);
    server.on<HUNTFATE_tougelanState>(setLazy);
    // Fates left in the grid are sent along with the login.
    server.hooks.on<USER_PlayerLoginResponse>(
        [](Call& call, USER_PlayerLoginResponse& login) { login.fateInPalace = recordsOf(palaceOf(call).grid); });
}

}  // namespace velmoran::server
