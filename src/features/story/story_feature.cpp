/*
 * Connects the server's story messages and the story routes to their windows. `addStory` is the
 * entry: it registers the window factories through `addMaps`, then a handler for each kind of
 * message. A handler updates the role's data where the message carries some, and passes the rest
 * to a window through its static `inst`, which may be empty, so a message that arrives with the
 * window closed still counts. Features that did not ask for the data hear of it through
 * `signals()`. A sweep runs across two handlers: its last result sends the stop request, whose
 * reply then finishes the list.
 */
#include "features/story/bounty/bounty_replies.h"
#include "features/story/chapter_map/stage_ui.h"
#include "features/story/chapter_opening/open_chapter.h"
#include "features/story/dragon_ball/dragon_ball.h"
#include "features/story/quests/quest_replies.h"
#include "features/story/quests/task_panel.h"
#include "features/story/quests/task_ui.h"
#include "features/story/stage_rewards/pass_stage_ui2.h"
#include "features/story/stage_window/elite_ectype.h"
#include "features/story/stage_window/stage_inst_ui.h"
#include "features/story/stage_window/stage_tao_fa.h"
#include "features/story/story_data.h"
#include "model/player.h"
#include "model/player_sync.h"
#include "model/signals.h"
#include "protocol/compound.h"
#include "protocol/user_dragon_ball.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

// Runs once for each result of a sweep, with or without the sweep window open.
void takeSweepResult(const BATTLE_AutoBattleResponse& result) {
    // The first result ends the wait that the sweep's request began; the later ones leave the modal slot alone.
    if (std::exchange(StageTaoFa::awaitsFirstResult, false)) Dialog::close();
    if (StageTaoFa* window = StageTaoFa::inst.get()) window->listOver(result, false);
    // `more` at 0 marks the last result. The reply to this request reaches `takeSweepStop`, which
    // is what ends the list.
    if (result.more == 0) send(BATTLE_AutoBattleStopRequest{});
    // The map follows every result, not just the last, so its material display keeps pace with the
    // sweep.
    if (StageUI* map = StageUI::inst.get()) map->refreshMaterial();
}

void takeSweepStop(BATTLE_AutoBattleStopResponse /*reply*/) {
    // The exchange clears the flag as it reads it, so one set flag swallows one reply and the next
    // stop reaches the window again.
    if (std::exchange(StageTaoFa::isOut, false)) return;
    // No result goes with the end of the list, hence `nullopt`; the second argument tells this
    // call from those of `takeSweepResult`.
    if (StageTaoFa* window = StageTaoFa::inst.get()) window->listOver(std::nullopt, true);
}

void takeEliteReset(const BATTLE_ResetEliteStageResponse& reply, const Sent<BATTLE_ResetEliteStageRequest>& sent) {
    // Comes before the outcome is looked at, so a refused reset reports its uses too.
    reportUses(sent);
    // The message decides first: a reply with a text counts as refused whatever its code. With an
    // empty text, any code but -1 is a reset that happened, and it returns before the unlock
    // below.
    if (!reply.message.empty()) {
        Dialog::openErrorMessage(reply.message);
    } else if (reply.code != -1) {
        Dialog::close();
        return EliteEctype::refresh(0);
    }
    // A reset that did not happen frees the fight button at once, before its patience runs out.
    if (EliteEctype* window = EliteEctype::inst.get()) window->unlock();
}

void takeNewProgress(const BATTLE_OpenStageInstanceResponse& reply) {
    // The progress must be stored before the signal goes out, so that listeners who look at the
    // player's stages find the new state. A reply that asks for no intro still emits, with 0 in
    // place of the progress.
    apply(reply);
    signals().stageOpened.emit(reply.intro == BATTLE_OpenStageInstanceResponse::kShowIntro ? reply.progress : 0);
}

// The stage type is a template argument, so that an instance takes nothing but the message and can
// be registered as a handler directly.
template <StageType type>
void takeProgressSync(const BATTLE_SyncEliteStage& sync) {
    player().stagesOf(type).syncProgress(sync.passed, sync.progress);
}

void takeUnlocks(const DUPLICATE_OpenFunRequest& push) {
    auto& unlocks = stageUnlocks().openItemsFunOrPets;
    // A push is the whole list, not an addition: what it does not name is locked again. If it
    // names an id twice, the later entry holds.
    unlocks.clear();
    for (const FunOrPets& entry : push.entries) unlocks[entry.id] = entry.funAndPets;
}

void takeDragonBallExp(const USER_DragonBallExpResponse& reply) {
    // The window's finish step runs before `apply` changes the player's data, and the window is
    // closed only after it. Without a window the gain is still stored, the wait ends and the sound
    // plays.
    if (DragonBall::inst) DragonBall::getExpFinish();
    apply(reply);
    Dialog::close();
    AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
    if (DragonBall* window = DragonBall::inst.get()) window->popClose();
    // The hub's top row follows: an empty kettle has no icon.
    signals().badges.emit();
}

// One factory serves the three map routes, which have the same fields and differ in the stage
// type. The type is captured by value because the factory runs long after this call has returned.
template <class Route>
void addMap(Shell& shell, StageType type) {
    shell.routes.add<Route>(
        [type](const Route& map) { return make<StageUI>(type, map.openStage, map.isComeFromXiaJie, map.needShow); });
}

void addMaps(Shell& shell) {
    addMap<route::StageMap>(shell, StageType::TYPE_COMMON);
    addMap<route::EliteMap>(shell, StageType::TYPE_ELITE);
    addMap<route::ActivityMap>(shell, StageType::TYPE_ACTIVITY);
    // The second function serves a task window that is used again: it is refreshed, where a new
    // one would be built by the first.
    shell.routes.addPooled<route::Tasks>([] { return make<TaskUI>(); },
                                         [](TaskUI& window, route::Tasks) { window.refresh(); });
    shell.routes.add<route::DragonBall>([]() -> Owned<Node> {
        // With the window already open the route refreshes it and gives null, so no second one is
        // made and `inst` keeps pointing to the one on screen.
        if (DragonBall* open = DragonBall::inst.get()) {
            open->refreshDragonBall();
            return nullptr;
        }
        return make<DragonBall>();
    });
    shell.routes.add<route::OpenChapter>(
        [](const route::OpenChapter& route) { return make<OpenChapter>(route.fight); });
}

}  // namespace

// Expected once for a shell, before its messages arrive. `answer` ties a reply to the request that
// asked for it; `on` takes a message by its type alone, which suits pushes and the sweep, where
// one request brings several results.
void addStory(Shell& shell) {
    addMaps(shell);
    addBounties(shell);
    // The go or claim button of the quest shown.
    shell.anchors.add(WIDGET_ID_4, TaskUI::inst, [](TaskUI& window) { return window.panel().button; });
    Replies& replies = shell.replies;
    replies.answer<BATTLE_OpenInstanceUIRequest, BATTLE_OpenInstanceUIResponse>(
        [](const BATTLE_OpenInstanceUIResponse& reply) {
            if (StageUI* map = StageUI::inst.get()) map->processDungeons(reply);
        });
    replies.answer<BATTLE_OpenEliteInstUIRequest, BATTLE_OpenEliteInstUIResponse>(
        [](const BATTLE_OpenEliteInstUIResponse& reply) {
            if (StageUI* map = StageUI::inst.get()) map->processEliteDungeons(reply);
        });
    replies.on<BATTLE_AutoBattleResponse>(takeSweepResult);
    // A compound that is made needs its materials no more.
    replies.on<GAMEITEM_MakeResponse>([](const GAMEITEM_MakeResponse&) {
        if (StageUI::inst) StageUI::inst->clearMaterial();
    });
    replies.answer<BATTLE_AutoBattleStopRequest, BATTLE_AutoBattleStopResponse>(takeSweepStop);
    replies.answer<BATTLE_ResetEliteStageRequest, BATTLE_ResetEliteStageResponse>(takeEliteReset);
    replies.answer<BATTLE_LookPassedInstenceRewardRequest, BATTLE_LookPassedInstenceRewardResponse>(
        [](const BATTLE_LookPassedInstenceRewardResponse& reply) {
            PassStageUI2::showAmounts({.copper = reply.copper, .reputation = reply.prestige});
            Dialog::close();
        });
    replies.on<BATTLE_OpenStageInstanceResponse>(takeNewProgress);
    replies.on<BATTLE_SyncEliteStage>(takeProgressSync<StageType::TYPE_ELITE>);
    // The activity message is a type of its own, so it goes through a lambda that hands it on as
    // the elite message that `takeProgressSync` reads.
    replies.on<BATTLE_SyncActivityStage>(
        [](const BATTLE_SyncActivityStage& sync) { takeProgressSync<StageType::TYPE_ACTIVITY>(sync); });
    replies.on<DUPLICATE_OpenFunRequest>(takeUnlocks);
    addQuestReplies(replies);
    replies.answer<USER_DragonBallExpRequest, USER_DragonBallExpResponse>(takeDragonBallExp);
}

}  // namespace velmoran
