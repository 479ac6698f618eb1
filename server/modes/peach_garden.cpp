#include <array>
#include <numeric>
#include <optional>
#include <set>

#include "protocol/finca.h"
#include "protocol/game_function.h"
#include "server/calendar.h"
#include "server/daily_tasks.h"
#include "server/role/gains.h"
#include "server/role/privileges.h"

// The peach garden: nine fields, the first the role's own, the last free from level 50, the others bought as the VIP
// level allows. A seed's grade is drawn, and may be drawn again for premium currency; a peach tree teaches a companion
// who trails the team, a money tree pays copper, each once it has grown by the clock.
namespace velmoran::server {
namespace {

constexpr int kFreeField = 0;
constexpr int kLevelField = 8;
constexpr int32_t kLevelFieldOpens = 50;
constexpr int32_t kPlantsADay = 10;
constexpr int32_t kFreePicksADay = 3;
constexpr int kBestGrade = kSeedGrades - 1;
constexpr int kRisesInTen = 6;
constexpr std::array<int, kSeedGrades> kGradeWeights{40, 30, 18, 9, 3};
/// By grade, in hundredths of what the companion's level takes, or of a money tree's copper.
constexpr std::array<int32_t, kSeedGrades> kYieldShares{8, 12, 18, 28, 45};
constexpr std::array<int64_t, kSeedGrades> kGrowSeconds{3600, 5400, 7200, 10800, 14400};
constexpr int32_t kCopperBase = 20000;
constexpr int32_t kCopperPerLevel = 1500;

/// What grows on a field.
struct Plot {
    FarmPlant plant = FarmPlant::None;
    int64_t ripeAt = 0;
    int8_t grade = 0;
    int32_t companion = kNoCompanion;
    int32_t yield = 0;
    SAVED_FIELDS(plant, ripeAt, grade, companion, yield)
};

/// The seed last drawn, until it is planted.
struct Seed {
    int8_t field = 0;
    int32_t companion = kNoCompanion;
    int8_t grade = 0;
    std::vector<int32_t> yields;
    SAVED_FIELDS(field, companion, grade, yields)
};

struct Garden {
    static constexpr auto section = "peach_garden";
    std::set<int> bought;
    std::array<Plot, kFarmFields> plots{};
    std::optional<Seed> seed;
    int32_t day = 0;  // to which the counts below belong
    int32_t planted = 0;
    int32_t picked = 0;
    SAVED_FIELDS(bought, plots, seed, day, planted, picked)
};

Garden& gardenOf(Call& call) {
    Garden& garden = call.state<Garden>();
    if (const int32_t today = dayNumber(call.server.clock); garden.day != today) {
        garden.day = today;
        garden.planted = 0;
        garden.picked = 0;
    }
    return garden;
}

FarmFieldState stateOf(const Role& role, const Garden& garden, int field) {
    using enum FarmFieldState;
    if (field == kFreeField || garden.bought.contains(field)) return STATE_HADBUY;
    if (field == kLevelField) return role.level >= kLevelFieldOpens ? STATE_HADBUY : STATE_CANNOTBUY;
    return field <= vipCounter(role, VIP_ID_FARM_EXTEND).payCount ? STATE_CANBUYBUTNOBUY : STATE_CANNOTBUY;
}

/// Where the VIP level gives money trees at all, an empty field offers them.
bool allowsMoneyTrees(const Role& role) {
    const PrivilegeRow& row = gameData().privileges.get(VIP_ID_FARM_PLANT_CION_TIME);
    return stepAt(row.free, role.vipLevel()) + stepAt(row.paid, role.vipLevel()) > 0;
}

bool isOwned(const Role& role, const Garden& garden, int field) {
    return stateOf(role, garden, field) == FarmFieldState::STATE_HADBUY;
}

int64_t secondsLeft(Call& call, const Plot& plot) {
    return std::max<int64_t>(plot.ripeAt - call.server.clock.now(), 0);
}

FINCA_InitResponse gardenView(Call& call) {
    const Role& role = roleOf(call);
    Garden& garden = gardenOf(call);
    FINCA_InitResponse reply{.plantsLeft = kPlantsADay - garden.planted,
                             .moneyTreeAllowed = int8_t(allowsMoneyTrees(role) ? 1 : 0)};
    for (int field = 0; field < kFarmFields; ++field) {
        const Plot& plot = garden.plots[size_t(field)];
        reply.farmFields.push_back({.id = int8_t(field),
                                    .type = plot.plant,
                                    .state = stateOf(role, garden, field),
                                    .cdtime = int32_t(plot.plant == FarmPlant::None ? 0 : secondsLeft(call, plot)),
                                    .quality = plot.grade});
    }
    return reply;
}

/// A field of the request, or nothing for an id that names none.
Plot* plotAt(Garden& garden, int8_t field) {
    return field >= 0 && field < kFarmFields ? &garden.plots[size_t(field)] : nullptr;
}

void extend(Call& call, const FINCA_ExtendRequest& request) {
    Garden& garden = gardenOf(call);
    const FINCA_ExtendResponse refused{.fieldId = request.fieldId};
    if (!plotAt(garden, request.fieldId) ||
        stateOf(roleOf(call), garden, request.fieldId) != FarmFieldState::STATE_CANBUYBUTNOBUY) {
        return call.reply(refused);
    }
    if (!payOrRefuse(call, {.premium = vipPrice(VIP_ID_FARM_EXTEND, request.fieldId)})) return;
    garden.bought.insert(request.fieldId);
    call.reply(FINCA_ExtendResponse{.fieldId = request.fieldId, .done = true});
}

int8_t drawGrade(Random& random) {
    int roll = random.between(1, std::accumulate(kGradeWeights.begin(), kGradeWeights.end(), 0));
    int8_t grade = 0;
    while (roll > kGradeWeights[size_t(grade)]) roll -= kGradeWeights[size_t(grade++)];
    return grade;
}

/// The yields of each grade for this companion's peach tree, or for a money tree.
std::vector<int32_t> yieldsFor(const Role& role, int32_t companion) {
    const Unit* unit = companion == kNoCompanion ? nullptr : role.findUnit(companion);
    const int64_t whole =
        unit ? gameData().level(role.levelOf(*unit)).exp : kCopperBase + int64_t(kCopperPerLevel) * role.level;
    std::vector<int32_t> yields;
    yields.reserve(kYieldShares.size());
    for (const int32_t share : kYieldShares) yields.push_back(int32_t(std::max<int64_t>(whole * share / 100, 1)));
    return yields;
}

/// Why no seed can be drawn for that tree on that field; nothing when one can.
std::optional<std::string> seedRefusal(const Role& role, Garden& garden, const FINCA_GetSeedQualityRequest& request) {
    const Plot* plot = plotAt(garden, request.fieldId);
    if (!plot || !isOwned(role, garden, request.fieldId)) return "这块田地还不是你的";
    if (plot->plant != FarmPlant::None) return "这块田地已经种上了";
    if (request.companionId == kNoCompanion) {
        if (!allowsMoneyTrees(role)) return "还不能种植招财树";
        return std::nullopt;
    }
    const Unit* unit = role.findUnit(request.companionId);
    if (!unit || unit->id == kPlayerRole) return "没有这位武将";
    if (role.levelOf(*unit) >= role.level) return "武将等级不能超过主角等级";
    return std::nullopt;
}

void drawSeed(Call& call, const FINCA_GetSeedQualityRequest& request) {
    const Role& role = roleOf(call);
    Garden& garden = gardenOf(call);
    if (const auto why = seedRefusal(role, garden, request)) return call.refuse(*why);
    FINCA_GetSeedQualityResponse reply{.yields = yieldsFor(role, request.companionId)};
    if (garden.picked < kFreePicksADay) {
        ++garden.picked;
        reply.grade = drawGrade(call.server.random);
        reply.freePick = 1;
        reply.freePicksLeft = int8_t(kFreePicksADay - garden.picked);
    }
    garden.seed =
        Seed{.field = request.fieldId, .companion = request.companionId, .grade = reply.grade, .yields = reply.yields};
    call.reply(reply);
}

/// The seed that the request speaks of, or nothing.
Seed* seedFor(Garden& garden, int8_t field, int32_t companion) {
    if (!garden.seed || garden.seed->field != field || garden.seed->companion != companion) return nullptr;
    return &*garden.seed;
}

void refreshSeed(Call& call, const FINCA_RefreshQualityRequest& request) {
    Garden& garden = gardenOf(call);
    Seed* seed = seedFor(garden, request.fieldId, request.companionId);
    if (!seed) return call.refuse("请先选择种子");
    if (seed->grade >= kBestGrade) return call.refuse("品质已经最高，快种树吧!");
    const VIPInfo refresh = vipCounter(roleOf(call), VIP_ID_FARM_SEED_REFRESH);
    // A peach tree's refresh is priced by the pay count of its privilege, a money tree's by the free count.
    const Cost cost = request.toBest
                          ? Cost{.use = VIP_ID_FARM_SEED_REFRESH_DIRECTLY}
                          : Cost{.premium = seed->companion == kNoCompanion ? refresh.freeCount : refresh.payCount};
    if (!payOrRefuse(call, cost)) return;
    const bool rose = request.toBest || call.server.random.between(1, 10) <= kRisesInTen;
    seed->grade = int8_t(request.toBest ? kBestGrade : std::max(seed->grade + (rose ? 1 : -1), 0));
    call.reply(FINCA_RefreshQualityResponse{
        .grade = seed->grade, .yield = seed->yields.at(size_t(seed->grade)), .rose = int8_t(rose ? 1 : 0)});
}

void plant(Call& call, const FINCA_PlantRequest& request) {
    Garden& garden = gardenOf(call);
    const Seed* seed = seedFor(garden, request.fieldId, request.companionId);
    if (!seed) return call.refuse("请先选择种子");
    if (garden.planted >= kPlantsADay) return call.refuse("今日种植次数已经用完啦！");
    const Seed drawn = *seed;
    if (const auto why = seedRefusal(roleOf(call), garden, {drawn.companion, drawn.field})) return call.refuse(*why);
    // A money tree takes one of the day's plantings of its privilege: free ones first.
    if (drawn.companion == kNoCompanion && !payOrRefuse(call, {.use = VIP_ID_FARM_PLANT_CION_TIME})) return;
    const auto grade = size_t(drawn.grade);
    garden.plots[size_t(drawn.field)] = {
        .plant = drawn.companion == kNoCompanion ? FarmPlant::MoneyTree : FarmPlant::PeachTree,
        .ripeAt = call.server.clock.now() + kGrowSeconds.at(grade),
        .grade = drawn.grade,
        .companion = drawn.companion,
        .yield = drawn.yields.at(grade)};
    garden.seed.reset();
    ++garden.planted;
    advanceDailyTask(call, chore::kPeach);
    call.reply(FINCA_PlantResponse{.done = true});
}

void speedUp(Call& call, const FINCA_SpeedUpRequest& request) {
    Plot* plot = plotAt(gardenOf(call), request.fieldId);
    if (!plot || plot->plant == FarmPlant::None) return call.reply(FINCA_SpeedUpResponse{.fieldId = request.fieldId});
    // A tree that has ripened since the garden was shown costs nothing more.
    if (secondsLeft(call, *plot) == 0)
        return call.reply(FINCA_SpeedUpResponse{.fieldId = request.fieldId, .done = true});
    const int32_t price =
        speedUpPrice(int32_t(secondsLeft(call, *plot)), vipCounter(roleOf(call), VIP_ID_FARM_PLANT_CD).payCost);
    if (!payOrRefuse(call, {.premium = price})) return;
    plot->ripeAt = call.server.clock.now();
    call.reply(FINCA_SpeedUpResponse{.fieldId = request.fieldId, .done = true});
}

void reap(Call& call, const FINCA_ReapRequest& request) {
    Plot* found = plotAt(gardenOf(call), request.fieldId);
    if (!found || found->plant == FarmPlant::None || secondsLeft(call, *found) > 0) {
        return call.reply(FINCA_ReapResponse{.fieldId = request.fieldId});
    }
    const Plot plot = std::exchange(*found, {});
    FINCA_ReapResponse reply{.fieldId = request.fieldId, .done = true, .amount = plot.yield};
    if (plot.plant == FarmPlant::MoneyTree) {
        grant(call, {.copper = plot.yield});
        reply.companionName = roleOf(call).name;
    } else {
        reply.kind = HarvestKind::Experience;
        reply.companionName = gameData().companions.get(plot.companion).name;
        changeRole(call, [&](Role& role) {
            if (Unit* companion = role.findUnit(plot.companion)) teachCompanion(role, *companion, plot.yield);
        });
    }
    call.reply(reply);
}

/// Every request of the garden but the opening one names a field of a garden that has opened.
template <class M>
void whenOpen(Server& server, void (*handle)(Call&, const M&)) {
    server.on<M>([handle](Call& call, const M& request) {
        if (!roleOf(call).hasOpened(FUNCTION_PANTAOYUAN)) return call.refuse("蟠桃园尚未开放");
        handle(call, request);
    });
}

}  // namespace

void addPeachGarden(Server& server) {
    whenOpen<FINCA_InitRequest>(server, [](Call& call, const FINCA_InitRequest&) { call.reply(gardenView(call)); });
    whenOpen<FINCA_ExtendRequest>(server, extend);
    whenOpen<FINCA_GetSeedQualityRequest>(server, drawSeed);
    whenOpen<FINCA_RefreshQualityRequest>(server, refreshSeed);
    whenOpen<FINCA_PlantRequest>(server, plant);
    whenOpen<FINCA_SpeedUpRequest>(server, speedUp);
    whenOpen<FINCA_ReapRequest>(server, reap);
}

}  // namespace velmoran::server
