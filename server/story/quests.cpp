#include "server/story/quests.h"

#include <fmt/format.h>

#include "protocol/player_login.h"
#include "protocol/quest.h"
#include "server/battle/stage_fight.h"
#include "server/guides.h"
#include "server/role/gains.h"
#include "server/role/progress.h"

namespace velmoran::server {
namespace {

/// A main line that walks the common stages and a side line through the elite ones, one quest a stage. A line is
/// offered once the function of its stages has opened, so that no quest leads to a map that the role cannot fight on.
struct QuestLine {
    StageType type;
    FunctionId function;
    int32_t firstId;
    TaskRecord::Type kind;
    int16_t giver;  // whose portrait offers it
    std::string_view giverName;
    std::string_view verb;
};

constexpr QuestLine kMainLine{
    StageType::TYPE_COMMON, FUNCTION_XIAJIE, 1000, TaskRecord::TYPE_MAIN, 37, "太白金星", "讨伐"};
constexpr QuestLine kSideLine{
    StageType::TYPE_ELITE, FUNCTION_SHILIAN, 5000, TaskRecord::TYPE_BRANCH, 36, "玉帝", "镇压"};
constexpr int32_t kConditionId = 1;
constexpr int32_t kPrizeShare = 2;  // a quest pays twice what one win of its stage does

/// How many quests of each line the role has handed in. Unset, the line starts at the first stage still to win.
struct QuestsHandedIn {
    static constexpr auto section = "quests";
    std::optional<int32_t> main;
    std::optional<int32_t> side;

    SAVED_FIELDS(main, side)
};

struct LineStage {
    const ChapterRow* chapter;
    const StageRow* stage;
};

std::vector<LineStage> stagesOf(StageType type) {
    std::vector<LineStage> stages;
    for (const ChapterRow& chapter : gameData().chapters(type)) {
        for (const StageRow& stage : chapter.stages) stages.push_back({&chapter, &stage});
    }
    return stages;
}

int32_t& handedIn(Call& call, const QuestLine& line) {
    QuestsHandedIn& state = call.state<QuestsHandedIn>();
    std::optional<int32_t>& count = line.type == StageType::TYPE_COMMON ? state.main : state.side;
    if (!count) count = roleOf(call).fightsWon.at(size_t(line.type)) / kFightsPerStage;
    return *count;
}

/// The line's present quest, if any is left.
std::optional<TaskRecord> questOf(Call& call, const QuestLine& line) {
    if (!roleOf(call).hasOpened(line.function)) return std::nullopt;
    const auto stages = stagesOf(line.type);
    const int32_t place = handedIn(call, line);
    if (place >= std::ssize(stages)) return std::nullopt;
    const auto [chapter, stage] = stages[size_t(place)];
    const PackedProgress first = packProgress(chapter->id, stage->id, 1);
    const bool won = hasWon(roleOf(call), finalFightId(first));
    TaskCondition condition{.id = kConditionId,
                            .type = TASK_CONDITION_TYPE_CLEARSTAGE,
                            .finished = won,
                            .conductType = TaskCondition::TYPE_STAGE_GUIDE,
                            .conductParam = first,
                            .title = fmt::format("通关{}-{}", chapter->name, stage->name),
                            .needCount = 1,
                            .haveCount = won ? 1 : 0};
    return TaskRecord{.id = line.firstId + place,
                      .taskType = line.kind,
                      .level = stage->level,
                      .taskState = won ? TaskRecord::TASK_STATE_FINISH : TaskRecord::TASK_STATE_DOING,
                      .title = fmt::format("{}{}", line.verb, stage->name),
                      .taskDesc = fmt::format("{}\n前往<cfafe00>{}</c>，{}吧！", stage->desc, stage->name, line.verb),
                      .headName = std::string(line.giverName),
                      .headId = line.giver,
                      // Once won, the stage's quest comes up by itself to be handed in, and the next leads on.
                      .autoPop = true,
                      .conditions = {condition},
                      .prizes = {{TaskPrize::TASK_BONUS_EXP, stage->exp * kPrizeShare},
                                 {TaskPrize::TASK_BONUS_MONEY, stage->copper * kPrizeShare}}};
}

void handIn(Call& call, const TASK_FinishRequest& request) {
    for (const QuestLine* line : {&kMainLine, &kSideLine}) {
        const std::optional<TaskRecord> quest = questOf(call, *line);
        if (!quest || quest->id != request.taskId) continue;
        if (!quest->isFinished()) return call.refuse("任务尚未完成");
        grant(call, {.copper = quest->getMoneyBonus(), .exp = quest->getExpBonus()});
        ++handedIn(call, *line);
        call.reply(TASK_FinishResponse{request.taskId});
        if (auto next = questOf(call, *line)) {
            std::vector<TaskGuideRecord> guides = takeGuidesOfQuest(call, next->id);
            call.reply(TASK_SendNewTasks{.tasks = {std::move(*next)}, .guides = std::move(guides)});
        }
        return;
    }
    call.refuse("没有这个任务");
}

void advance(Call& call, const StageFought& fought) {
    if (!fought.firstWin) return;
    for (const QuestLine* line : {&kMainLine, &kSideLine}) {
        if (line->type != fought.type) continue;
        const std::optional<TaskRecord> quest = questOf(call, *line);
        if (!quest) continue;
        const PackedProgress stage = quest->conditions.front().conductParam;
        if (finalFightId(stage) != fought.fight) {
            if (isSameStage(stage, fought.fight)) leadBackToQuest(call);
            continue;
        }
        call.reply(TASK_SyncProgress{
            .taskId = quest->id, .conditionId = kConditionId, .haveCount = 1, .conditionDone = true, .taskDone = true});
    }
}

/// A line whose stages have just opened brings its present quest.
void openLines(Call& call, const RoleChanged& change) {
    for (const QuestLine* line : {&kMainLine, &kSideLine}) {
        if (change.before.hasOpened(line->function) || !change.after.hasOpened(line->function)) continue;
        if (auto quest = questOf(call, *line)) call.reply(TASK_SendNewTasks{.tasks = {std::move(*quest)}});
    }
}

}  // namespace

std::vector<TaskRecord> presentQuests(Call& call) {
    std::vector<TaskRecord> quests;
    for (const QuestLine* line : {&kMainLine, &kSideLine}) {
        if (auto quest = questOf(call, *line)) quests.push_back(std::move(*quest));
    }
    return quests;
}

bool isFirstQuestWon(Call& call) {
    const std::vector<TaskRecord> quests = presentQuests(call);
    return !quests.empty() && quests.front().isFinished();
}

void addQuests(Server& server) {
    server.on<TASK_FinishRequest>(handIn);
    server.hooks.on<StageFought>(advance);
    server.hooks.on<RoleChanged>(openLines);
    server.hooks.on<USER_PlayerLoginResponse>(
        [](Call& call, USER_PlayerLoginResponse& login) { login.tasks = presentQuests(call); });
}

}  // namespace velmoran::server
