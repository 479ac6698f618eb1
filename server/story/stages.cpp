/*
 * Answers the stage windows, runs sweeps of passed stages and tells the client where the role
 * stands after a fight. Elite limits rest on EliteDay: announceProgress counts repeated wins
 * there, and elitePrice turns the counts into the one figure that the window, the reset and the
 * StageFightPlan hook go by. A sweep lives on the connection, where startSweep plans the first
 * round and sweepOnce each later one until none is left or stopSweep calls it off. A win that
 * opens a chapter leaves its intro in StoryIntro, which the login hook reads.
 */
#include "server/story/stages.h"

#include <algorithm>

#include "protocol/stage.h"
#include "server/battle/stage_fight.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/progress.h"
#include "server/role/records.h"

namespace velmoran::server {
namespace {

// Added to a stage's level for the upper end of the range shown: level 10 reads as 10 to 12.
constexpr int16_t kLevelSpread = 2;
// The limit that startSweep enforces and that the stage window is told, so both change together.
constexpr int16_t kMostSweeps = 10;
// The pause before each result, the first one included.
constexpr Seconds kSweepPace = 1.5;
// Wins of a passed elite stage before a reset is needed. The win that first passes it is not
// counted.
constexpr int32_t kEliteFightsADay = 1;
constexpr int32_t kEliteResetPrice = 10;  // tianbi, growing by this much with each reset of the day
constexpr int32_t kEliteResetsADay = 3;

/// What the role has done with its elite stages today.
struct EliteDay {
    static constexpr auto section = "elite_day";
    int32_t day = 0;
    std::map<PackedProgress, int32_t> fights;  // of passed stages, by final fight
    // Keyed by final fight like `fights`, so that every fight of a stage leads to the same entry.
    std::map<PackedProgress, int32_t> resets;

    SAVED_FIELDS(day, fights, resets)
};

// Has no saved fields, so a sweep is not written to the store. `next` holds the round still to
// come, and clearing it calls that round off.
struct Sweep {
    int left = 0;
    PackedProgress fight = kNoProgress;
    Subscription next;
};

EliteDay& eliteDay(Call& call) {
    EliteDay& state = call.state<EliteDay>();
    // Replaces both maps at once, so a new day starts with no fights, no resets and the lowest
    // price again.
    if (const int32_t day = dayNumber(call.server.clock); state.day != day) state = {.day = day};
    return state;
}

/// Everyone whom the stage's fights bring, in the order met: the stage's picture on the map is its last fight's
/// leader, whom the window names too from the first fight on.
std::vector<std::string> enemyNames(const StageRow& stage) {
    std::vector<std::string> names;
    for (const std::vector<int32_t>& fight : stage.fights) {
        for (const int32_t enemy : fight) {
            const std::string& name = gameData().enemy(enemy).name;
            // Compares names, not ids, so different enemies of one name are listed once. The plain
            // search keeps the order in which they are met.
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

// Shows what has been won and the whole stage that the role is at now, its later fights included,
// but nothing beyond.
bool isShown(const Role& role, StageType type, PackedProgress fight) {
    return hasWon(role, fight) || isSameStage(fight, nextFight(role, type)) || fight == nextFight(role, type);
}

// Takes any fight of the stage: the final one decides, so having won only the earlier ones is not
// enough.
bool stagePassed(const Role& role, PackedProgress fight) {
    return hasWon(role, finalFightId(fight));
}

/// The stage window's figures. The reply names no stage: the client reads it against its last tap.
void openStage(Call& call, const BATTLE_OpenInstanceUIRequest& request) {
    const StageRow* stage = gameData().findStage(request.fight);
    if (!stage) return call.refuse("没有这个关卡");
    call.reply(BATTLE_OpenInstanceUIResponse{.passedInstance = stagePassed(roleOf(call), request.fight),
                                             .levelMin = int16_t(stage->level),
                                             .levelMax = int16_t(stage->level + kLevelSpread),
                                             .tip = stage->desc,
                                             .enemys = enemyNames(*stage),
                                             .autoBattleTimes = kMostSweeps,
                                             .BattleTimes = kMostSweeps});
}

// 0 means that the stage can be fought without a reset, kNoFightLeft that the day's resets are
// used up, and another value is the price of the next reset.
int32_t elitePrice(Call& call, PackedProgress fight) {
    const Role& role = roleOf(call);
    // A stage not yet passed has no daily limit.
    if (!stagePassed(role, fight)) return 0;
    EliteDay& day = eliteDay(call);
    const PackedProgress key = finalFightId(fight);
    if (valueIn(day.fights, key) < kEliteFightsADay) return 0;
    const int32_t resets = valueIn(day.resets, key);
    // The first three resets cost 10, 20 and 30; after them comes kNoFightLeft.
    return resets < kEliteResetsADay ? kEliteResetPrice * (resets + 1) : BATTLE_OpenEliteInstUIResponse::kNoFightLeft;
}

BATTLE_OpenEliteInstUIResponse eliteWindow(Call& call, PackedProgress fight, const StageRow& stage) {
    BATTLE_OpenEliteInstUIResponse reply{.globalStageId = fight,
                                         .state = elitePrice(call, fight),
                                         .tip = stage.desc,
                                         .levelMin = int16_t(stage.level),
                                         .levelMax = int16_t(stage.level + kLevelSpread),
                                         .enemys = enemyNames(stage)};
    // One entry for each drop the stage lists, not what a single win will bring.
    for (const Drop& drop : stage.drops) reply.items.push_back(showItems({.items = {{drop.id}}}).back());
    return reply;
}

void openElite(Call& call, const BATTLE_OpenEliteInstUIRequest& request) {
    const StageRow* stage = gameData().findStage(request.fight);
    if (!stage || !isShown(roleOf(call), StageType::TYPE_ELITE, request.fight)) return call.refuse("该关卡尚未开启");
    call.reply(eliteWindow(call, request.fight, *stage));
}

void resetElite(Call& call, const BATTLE_ResetEliteStageRequest& request) {
    const PackedProgress fight = request.globalStageId;
    // findStage alone would let a common stage through, so the fight must also belong to an elite
    // chapter.
    const bool elite =
        gameData().chapters(StageType::TYPE_ELITE).find(getStageId(fight)) && gameData().findStage(fight);
    if (!elite || !stagePassed(roleOf(call), fight)) return call.refuse("没有可以重置的关卡");
    const int32_t price = elitePrice(call, fight);
    // kNoFightLeft is a marker and not an amount, so it has to be sorted out before the payment.
    if (price == BATTLE_OpenEliteInstUIResponse::kNoFightLeft) return call.refuse("今日重置次数已用完");
    // With the day's win still unused there is nothing to reset: the request succeeds, costs
    // nothing and uses up no reset.
    if (price == 0) return call.reply(BATTLE_ResetEliteStageResponse{.code = 0});
    if (!payOrRefuse(call, {.premium = price})) return;
    const PackedProgress key = finalFightId(fight);
    // Raises the next price, while the line below gives the day's win back. After the first reset
    // elitePrice returns 0, and after the next win 20.
    ++eliteDay(call).resets[key];
    eliteDay(call).fights[key] = 0;
    call.reply(BATTLE_ResetEliteStageResponse{.code = 0});
}

void sweepOnce(Call& call) {
    Sweep& sweep = call.connection.scratch<Sweep>();
    // startSweep has checked that the stage exists, so the pointer is not tested again here.
    const StageRow& stage = *gameData().findStage(sweep.fight);
    const Prize prize = rollStagePrize(stage, call.server.random);
    // Stamina is checked anew each round, as it may have been spent elsewhere since the start.
    // When it falls short, the sweep ends with an empty result.
    if (!pay(call, {.stamina = kStaminaPerFight}, prize)) {
        sweep.left = 0;
        return call.reply(BATTLE_AutoBattleResponse{});
    }
    --sweep.left;
    // `left` has already gone down, so the last round carries `more` 0 and the client knows that
    // no other follows.
    BATTLE_AutoBattleResponse result{.more = int8_t(sweep.left > 0), .copper = stage.copper, .exp = stage.exp};
    if (!prize.items.empty()) result.item = showItems({.items = prize.items}).back();
    call.reply(result);
    // Raises the event that a fought stage raises, so features that listen for StageFought hear of
    // each round too.
    call.server.hooks.run(call, StageFought{StageType::TYPE_COMMON, sweep.fight, true, false});
    if (sweep.left > 0) sweep.next = call.after(kSweepPace, sweepOnce);
}

/// Fights a passed stage again and again, one result at a time.
void startSweep(Call& call, const BATTLE_AutoBattleRequest& request) {
    const Role& role = roleOf(call);
    if (!gameData().findStage(request.fight) || !stagePassed(role, request.fight)) {
        return call.refuse("只有已通关的关卡才能连续讨伐");
    }
    if (request.count < 1 || request.count > kMostSweeps) return call.refuse("讨伐次数不对");
    if (role.stamina < kStaminaPerFight) return call.refuse("体力不足");
    Sweep& sweep = call.connection.scratch<Sweep>();
    // No more rounds than the stamina pays for: 10 asked with enough for 4 gives 4, and the test
    // above ensures at least 1. Assigning the whole struct also drops the pending round of a sweep
    // still running, so two never overlap.
    sweep = {.left = std::min<int>(request.count, int(role.stamina / kStaminaPerFight)), .fight = request.fight};
    sweep.next = call.after(kSweepPace, sweepOnce);
}

/// Every stop gets its answer, whether a sweep was running or not.
void stopSweep(Call& call, const BATTLE_AutoBattleStopRequest& /*request*/) {
    Sweep& sweep = call.connection.scratch<Sweep>();
    // Calls off only the round still to come; those already fought keep their cost and their
    // gains.
    sweep.next = {};
    sweep.left = 0;
    call.reply(BATTLE_AutoBattleStopResponse{});
}

// Figures for the whole stage, so one fight's exp and copper are multiplied by its number of
// fights. A stage of level 30 shows a prestige of 300.
void lookAtReward(Call& call, const BATTLE_LookPassedInstenceRewardRequest& request) {
    const StageRow* stage = gameData().findStage(request.fight);
    if (!stage) return call.refuse("没有这个关卡");
    call.reply(BATTLE_LookPassedInstenceRewardResponse{
        .exp = stage->exp * kFightsPerStage, .copper = stage->copper * kFightsPerStage, .prestige = stage->level * 10});
}

/// After the battle messages and the gain push: where the role now stands.
void announceProgress(Call& call, const StageFought& fought) {
    // Only a repeated win uses up the day's elite fight; a defeat or a first win does not.
    if (fought.type == StageType::TYPE_ELITE && fought.won && !fought.firstWin) {
        ++eliteDay(call).fights[finalFightId(fought.fight)];
    }
    if (!fought.firstWin) return;
    const Role& role = roleOf(call);
    if (fought.type == StageType::TYPE_COMMON) {
        const PackedProgress next = nextFight(role, fought.type);
        // A next fight in the same chapter, or one already won, opens nothing new and needs no
        // intro.
        const bool newChapter = getStageId(next) != getStageId(fought.fight) && !hasWon(role, next);
        // Kept in the role's state as well as sent, so that an intro still due comes up again at
        // the next login.
        if (newChapter) call.state<StoryIntro>().due = next;
        call.reply(BATTLE_OpenStageInstanceResponse{.progress = next, .intro = int8_t(newChapter ? 1 : 0)});
        return;
    }
    const StageState state = stageState(role, fought.type);
    if (fought.type == StageType::TYPE_ELITE) {
        call.reply(BATTLE_SyncEliteStage{.passed = state.passed, .progress = state.progress});
    } else {
        call.reply(BATTLE_SyncActivityStage{{.passed = state.passed, .progress = state.progress}});
    }
}

}  // namespace

void addStages(Server& server) {
    server.on<BATTLE_OpenInstanceUIRequest>(openStage);
    server.on<BATTLE_OpenEliteInstUIRequest>(openElite);
    server.on<BATTLE_ResetEliteStageRequest>(resetElite);
    server.on<BATTLE_AutoBattleRequest>(startSweep);
    server.on<BATTLE_AutoBattleStopRequest>(stopSweep);
    server.on<BATTLE_LookPassedInstenceRewardRequest>(lookAtReward);
    server.hooks.on<StageFought>(announceProgress);
    server.hooks.on<StageFightPlan>([](Call& call, StageFightPlan& plan) {
        // New fights are let through, so the daily limit holds only for repeats.
        if (plan.type != StageType::TYPE_ELITE || plan.isNew) return;
        // Both a reset price and kNoFightLeft differ from 0, so either one refuses the fight
        // before it starts.
        if (elitePrice(call, plan.fight) != 0) plan.refusal = "今日挑战次数已用完，请先重置";
    });
    server.hooks.on<USER_PlayerLoginResponse>([](Call& call, USER_PlayerLoginResponse& login) {
        StoryIntro& intro = call.state<StoryIntro>();
        // An intro stays due until the fight it leads to has been won; 0 stands for none.
        if (intro.due != 0 && hasWon(roleOf(call), intro.due)) intro.due = 0;
        login.stats.stageIntroId = intro.due;
    });
}

}  // namespace velmoran::server
