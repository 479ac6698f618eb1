/*
 * Routes five kinds of server message to the guide manager and the notify center.
 * addTutorialReplies binds a handler to each message type; the handlers keep no state of their
 * own, and only unlocked functions are also passed to apply.
 */
#include "shell/tutorial/tutorial_replies.h"

#include "model/player_sync.h"
#include "protocol/guide.h"
#include "protocol/role_sync.h"
#include "shell/replies.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"

namespace velmoran {
namespace {

// The guide is added before the state changes, so the manager already holds it when it is told to
// show one.
void handleFirstGuide(const USER_FirstLoginGuideResponse& push) {
    guideManager().addGuide(Guide(push.guide));
    guideManager().setNextState(GuideManager::STATE_SHOW_GUIDE);
}

// An empty list is still applied but announces nothing; otherwise there is one notice per id, in
// the order sent.
void handleUnlockedFunctions(const BATTLE_SendUnlockFunction& push) {
    apply(push);
    for (const int32_t id : push.functionIds) notifyCenter().notifyNewFunction(static_cast<FunctionId>(id));
}

void handleUnlockedCompanions(const BATTLE_SendUnlockCompanion& push) {
    // Lists of unequal lengths give as many companions as the shortest.
    const size_t count = std::min({push.companionIds.size(), push.portraitIds.size(), push.names.size()});
    // With 3 companion ids, 2 portraits and 3 names, count is 2 and the third companion gets no
    // notice.
    for (size_t index = 0; index < count; ++index) {
        notifyCenter().notifyNewPet({.companionId = push.companionIds[index],
                                     .portraitId = push.portraitIds[index],
                                     .name = push.names[index]});
    }
}

void handleStageReward(const BATTLE_GetPassedInstenceRewardResponse& reward) {
    notifyCenter().notifyStageClear(
        {.exp = reward.exp, .copper = reward.copper, .yueli = reward.yueli, .prestige = reward.prestige});
}

}  // namespace

void addTutorialReplies(Replies& replies) {
    replies.on<USER_FirstLoginGuideResponse>(handleFirstGuide);
    // Adds the guide without touching the manager's next state, unlike the first-login guide.
    replies.on<BATTLE_SendGuideResponse>(
        [](const BATTLE_SendGuideResponse& push) { guideManager().addGuide(Guide(push.guide)); });
    replies.on<BATTLE_SendUnlockFunction>(handleUnlockedFunctions);
    replies.on<BATTLE_SendUnlockCompanion>(handleUnlockedCompanions);
    replies.on<BATTLE_GetPassedInstenceRewardResponse>(handleStageReward);
}

}  // namespace velmoran
