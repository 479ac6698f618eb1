/*
 * Turns gems of one level into gems of the next, singly or in bulk, and sells the pages that open
 * the higher levels. The rows of the window are rebuilt from the item table, the role's gems and
 * the stored pages on each request. Synthesis and unlocking end by sending those rows again after
 * their own reply, so the window follows the new state. Bulk synthesis skips closed pages, while a
 * single one is refused on them.
 */
#include <algorithm>

#include "protocol/gem.h"
#include "server/role/gains.h"
#include "server/role/ledger.h"
#include "server/role/records.h"

// Gem synthesis: five gems make one of the next level, for copper by the level made. The highest levels lie on pages
// that are unlocked, a kind at a time, for premium currency.
namespace velmoran::server {
namespace {

constexpr int kOpenLevels = 6;  // the levels made without a page to unlock
constexpr int32_t kUnlockPricePerLevel = 100;
constexpr std::array<int64_t, 9> kCosts{4000, 10000, 30000, 50000, 100000, 200000, 500000, 1000000, 2000000};

struct Pages {
    static constexpr auto section = "gem_pages";
    // An entry exists only for a page that was paid for; levels up to kOpenLevels are open without
    // one.
    std::vector<int32_t> unlocked;  // kind * 100 + the level made

    SAVED_FIELDS(unlocked)
};

int64_t costOf(int level) {
    return kCosts.at(static_cast<size_t>(std::min<int>(level, kCosts.size()) - 1));
}

int32_t pageOf(GemKind kind, int level) {
    // Kind 3 at level 8 gives 308. The pair stays unambiguous as long as levels are below 100.
    return kind * 100 + level;
}

bool isOpen(Call& call, GemKind kind, int level) {
    return level <= kOpenLevels || std::ranges::count(call.state<Pages>().unlocked, pageOf(kind, level)) > 0;
}

std::vector<GemstoneSyntheticData> rowsOf(Call& call) {
    const Role& role = roleOf(call);
    std::vector<GemstoneSyntheticData> rows;
    for (const ItemRow& made : gameData().items) {
        // Level 1 gems have nothing below them to be made from, so they get no row.
        if (made.type() != ITEM_TYPE_STONE || made.level < 2) continue;
        const ItemRow* material = gameData().findGem(made.gem, made.level - 1);
        // A gem whose lower level is not in the item table cannot be made here and is left out.
        if (!material) continue;
        // The count shown is that of the material, not of the gem to be made.
        const int32_t held = role.countOf(material->id);
        GemstoneSyntheticData row{.gemKind = made.gem,
                                  .gemLevel = made.level,
                                  .gemCount = held,
                                  .gemCost = static_cast<int32_t>(costOf(made.level)),
                                  .gemId = material->id,
                                  .gemIconId = material->icon,
                                  .gemNextId = made.id,
                                  .gemNextIconId = made.icon};
        // A closed page outranks the gem count, so a row with plenty of gems still shows as
        // locked. Copper plays no part in the state: a row can be ready while the role is too poor
        // to make it.
        row.gemState = !isOpen(call, made.gem, made.level) ? SynthesisState::PageLocked
                       : held >= kGemsPerSynthesis         ? SynthesisState::Ready
                                                           : SynthesisState::TooFewGems;
        rows.push_back(row);
    }
    // Ready rows come first, then those short of gems, then locked pages; the stable sort keeps
    // the item table's order within each group.
    std::ranges::stable_sort(rows, {}, [](const GemstoneSyntheticData& row) {
        return row.gemState == SynthesisState::Ready ? 0 : row.gemState == SynthesisState::TooFewGems ? 1 : 2;
    });
    return rows;
}

void tellRows(Call& call) {
    call.reply(GEM_OpenSyntheticGemstonesResponse{rowsOf(call)});
}

void synthesize(Call& call, const GEM_SyntheticGemstonesRequest& request) {
    const ItemRow* material = gameData().items.find(request.gemId);
    const ItemRow* made = gameData().items.find(request.gemNextId);
    // The client names both gems, so the pair is checked here: the result must be of the
    // material's kind and exactly one level higher.
    if (!material || !made || material->type() != ITEM_TYPE_STONE || made->gem != material->gem ||
        made->level != material->level + 1 || request.count < 1) {
        return call.refuse("无法合成这种宝石");
    }
    if (!isOpen(call, made->gem, made->level)) return call.refuse("需要先解锁该宝石页");
    const int32_t gems = request.count * kGemsPerSynthesis;
    if (!payOrRefuse(call, {.copper = costOf(made->level) * request.count, .items = {{material->id, gems}}},
                     {.items = {{made->id, request.count}}})) {
        return;
    }
    call.reply(GEM_SyntheticGemstonesResponse{.result = 0});
    tellRows(call);
}

/// Makes what it can, from the lowest level up, while the copper lasts.
void synthesizeAll(Call& call, const GEM_TotalSyntheticGemstonesRequest& /*request*/) {
    bool madeAny = false;
    changeRole(call, [&](Role& role) {
        // Going upwards lets gems made in one round feed the next: 25 gems of level 1 become 5 of
        // level 2 and then 1 of level 3, if the copper suffices.
        for (int level = 2; level <= 10; ++level) {
            for (const ItemRow& made : gameData().items) {
                if (made.type() != ITEM_TYPE_STONE || made.level != level || !isOpen(call, made.gem, level)) continue;
                const ItemRow* material = gameData().findGem(made.gem, level - 1);
                // The count is the smaller of what the gems and the copper allow, both read afresh
                // for each gem because earlier rounds have changed them. With 23 gems and copper
                // for 3, it is 3, and 8 gems stay over.
                const int32_t count =
                    std::min<int64_t>(role.countOf(material->id) / kGemsPerSynthesis, role.copper / costOf(level));
                if (count < 1) continue;
                spend(role, {.copper = costOf(level) * count, .items = {{material->id, count * kGemsPerSynthesis}}});
                receive(role, {.items = {{made.id, count}}});
                madeAny = true;
            }
        }
    });
    call.reply(GEM_TotalSyntheticGemstonesResponse{.result = static_cast<int8_t>(madeAny ? 0 : 1)});
    tellRows(call);
}

void unlock(Call& call, const GEM_UnlockNewRequest& request) {
    const ItemRow* made = gameData().findGem(request.gemKind, request.gemLevel);
    // Refusing open pages also keeps a page from being bought or stored twice.
    if (!made || isOpen(call, request.gemKind, request.gemLevel)) return call.refuse("该宝石页无需解锁");
    const int32_t price = kUnlockPricePerLevel * request.gemLevel;
    // Asking the price changes nothing; any other step goes on to buy. A page for level 7 costs
    // 700.
    if (request.step == GEM_UnlockNewRequest::AskPrice) {
        return call.reply(GEM_UnlockNewResponse{
            .step = request.step, .gemKind = request.gemKind, .cost = price, .gemLevel = request.gemLevel});
    }
    if (!payOrRefuse(call, {.premium = price})) return;
    Pages& pages = call.state<Pages>();
    pages.unlocked.push_back(pageOf(request.gemKind, request.gemLevel));
    call.reply(GEM_UnlockNewResponse{.step = request.step,
                                     .gemKind = request.gemKind,
                                     .gemLevel = request.gemLevel,
                                     .pages = static_cast<int32_t>(pages.unlocked.size())});
    tellRows(call);
}

}  // namespace

void addGemSynthesis(Server& server) {
    server.on<GEM_OpenSyntheticGemstonesRequest>([](Call& call, GEM_OpenSyntheticGemstonesRequest) { tellRows(call); });
    server.on<GEM_SyntheticGemstonesRequest>(synthesize);
    server.on<GEM_TotalSyntheticGemstonesRequest>(synthesizeAll);
    server.on<GEM_UnlockNewRequest>(unlock);
}

}  // namespace velmoran::server
