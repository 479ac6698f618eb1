#include "server/battle/stage_fight.h"

#include "server/role/gains.h"
#include "server/role/progress.h"

namespace velmoran::server {
namespace {

/// Enemies wear nothing, so they gain this much with each level to keep up with a team that does.
constexpr double kStrengthPerLevel = 0.02;
/// By `StageType`.
constexpr std::array<double, 3> kStrengths{1, 1.15, 1.1};

struct Line {
    int32_t speaker = -1;  // a monster or companion; below 0 the player
    std::string text;

    SAVED_FIELDS(speaker, text)
};

/// What is said around a stage fight until it has been won.
struct TalkRow {
    std::array<int32_t, 3> fight{};  // chapter, stage and fight
    std::vector<Line> opening;
    std::vector<Line> closing;

    SAVED_FIELDS(fight, opening, closing)
};

struct TalkFile {
    std::vector<TalkRow> talks;

    SAVED_FIELDS(talks)
};

std::vector<TalkRecord> recordsOf(const std::vector<Line>& lines) {
    std::vector<TalkRecord> records;
    for (const auto& [speaker, text] : lines) {
        const bool isPlayer = speaker < 0;
        records.push_back({.content = text,
                           .name = isPlayer ? "" : gameData().enemy(speaker).name,
                           .position = isPlayer ? SIDE_LEFT : SIDE_RIGHT,
                           .iconId = speaker});
    }
    return records;
}

void addTalks(Staging& staging, PackedProgress fight) {
    static const auto file = loadData<TalkFile>("talks");
    const std::array key{getStageId(fight), getInstanceId(fight), getProgressId(fight)};
    if (const TalkRow* row = findBy(file.talks, key, &TalkRow::fight)) {
        staging.opening = recordsOf(row->opening);
        staging.closing = recordsOf(row->closing);
    }
}

/// The chapter says of which type a fight is: those of the activity map are asked for like common ones.
StageType typeOf(PackedProgress fight) {
    for (const StageType type : {StageType::TYPE_ELITE, StageType::TYPE_ACTIVITY}) {
        if (gameData().chapters(type).find(getStageId(fight))) return type;
    }
    return StageType::TYPE_COMMON;
}

void fightStage(Call& call, const BATTLE_Request& request) {
    const PackedProgress fight = request.fight;
    const StageType type = typeOf(fight);
    Role& role = roleOf(call);
    const bool isNew = !hasWon(role, fight);
    if (isNew && fight != nextFight(role, type)) return call.refuse("该关卡尚未开启");
    if (role.stamina < kStaminaPerFight) return call.refuse("体力不足");

    Server& server = call.server;
    const auto plan = server.hooks.run(
        call, StageFightPlan{type, fight, isNew, rollStagePrize(*gameData().findStage(fight), server.random)});
    if (plan.refusal) return call.refuse(*plan.refusal);

    const Outcome outcome = simulate(teamOf(role), stageEnemies(type, fight), server.random);
    Staging staging{.type = BattleType::TYPE_MONSTER,
                    .battlefield = gameData().chapters(type).get(getStageId(fight)).battlefield,
                    .prize = plan.prize};
    if (isNew) addTalks(staging, fight);
    sendBattle(call, outcome, staging);
    // A first win counts before its prize is paid, so that the guide of a function that the prize's level opens
    // finds the stage won, and its quest ready to hand in.
    const bool firstWin = isNew && outcome.won;
    int32_t& won = roleOf(call).fightsWon.at(static_cast<size_t>(type));
    if (firstWin) ++won;
    if (!payOrRefuse(call, {.stamina = kStaminaPerFight}, outcome.won ? plan.prize : Prize{})) {
        if (firstWin) --won;
        return;
    }
    server.hooks.run(call, StageFought{type, fight, outcome.won, firstWin});
}

}  // namespace

Team stageEnemies(StageType type, PackedProgress fight) {
    const StageRow& stage = *gameData().findStage(fight);
    const double strength = kStrengths.at(static_cast<size_t>(type)) * (1 + kStrengthPerLevel * (stage.level - 1));
    return enemyTeam(stage.fights.at(getProgressId(fight) - 1), stage.level, strength);
}

Prize rollStagePrize(const StageRow& stage, Random& random) {
    std::vector<int32_t> dropped;
    for (const Drop& drop : stage.drops) {
        if (random.between(1, 100) <= drop.chance) dropped.push_back(drop.id);
    }
    Prize prize{.copper = stage.copper, .exp = stage.exp};
    if (!dropped.empty()) prize.items = {{random.pick(dropped)}};
    return prize;
}

void addStageFights(Server& server) {
    server.on<BATTLE_Request>(fightStage);
    server.on<BATTLE_EliteRequest>(fightStage);
    server.on<BATTLE_ActivityStageRequest>(fightStage);
}

}  // namespace velmoran::server
