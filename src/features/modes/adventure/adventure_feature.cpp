#include "features/modes/adventure/adventure.h"
#include "protocol/team.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/widgets/prize_reveal.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

// The adventure gates, from the sky activities hub and back from every fight of theirs.
namespace velmoran {
namespace {

void takeWhole(const passworldGate_ALLResponse& reply) {
    adventureData().load(reply.state);
    if (Adventure* gates = Adventure::inst.get()) {
        if (!gates->isFirstIn()) {
            gates->refreshMainInterface();
        } else if (adventureData().allDataSize <= 0) {
            gates->removeFromParent();
            Adventure::inst = {};
            Dialog::openErrorMessage("闯天关数据错误！");
        } else {
            gates->init();
        }
    }
    Dialog::close();
}

void takeBox(const passworldGate_BoxResponse& reply) {
    AdventureData& data = adventureData();
    data.load(reply.state);
    for (const Prize& prize : data.prizeItem) Dialog::showNewGetItem(prize);
    Dialog::close();
}

}  // namespace

void addAdventure(Shell& shell) {
    shell.routes.add<route::Adventure>([] { return make<Adventure>(); });
    // Every fight of the gates, and every refusal of one, leads back to them through the hub.
    shell.endings.add(BattleResultType::Adventure,
                      {.leadsTo = SCENE_ID_HOME, .atHub = [] { open(route::Adventure{}); }});
    shell.replies.answer<passworldGate_AllRequest, passworldGate_ALLResponse>(takeWhole);
    shell.replies.answer<passworldGate_RestartRequest, passworldGate_RestartResponse>(
        [](const passworldGate_RestartResponse& reply) {
            adventureData().load(reply.state);
            // A row that has not been built yet has nothing to refresh; its first opening builds it from the record.
            if (Adventure* gates = Adventure::inst.get(); gates && !gates->isFirstIn()) gates->refreshMainInterface();
            Dialog::close();
        });
    shell.replies.answer<passworldGate_BoxRequest, passworldGate_BoxResponse>(takeBox);
    shell.replies.on<passworldGate_BattleResponse>(
        [](const passworldGate_BattleResponse& reply) { adventureData().load(reply.state); });
    shell.replies.answer<USER_PassWorldFormationModifyRequest, USER_PassWorldFormationModifyResponse>(
        [](const USER_PassWorldFormationModifyResponse& reply) {
            adventureData().load(reply.state);
            if (Adventure* gates = Adventure::inst.get()) gates->createStageInfo(gates->clickStageName());
            Dialog::close();
        });
    shell.replies.answer<BATTLE_RankListPassWorldRequest, BATTLE_RankListPassWorldResponse>(
        [](const BATTLE_RankListPassWorldResponse& reply) {
            adventureData().loadRankListData(reply);
            if (Adventure* gates = Adventure::inst.get()) {
                gates->clickId == -1 ? gates->showFightList() : gates->createRightListData();
            }
            Dialog::close();
        });
    // The formation window closes itself on this reply; the stage dialog shows the new team.
    shell.replies.on<USER_FormationPutResponse>([](const USER_FormationPutResponse&) {
        if (Adventure* gates = Adventure::inst.get()) gates->loadHead();
    });
}

}  // namespace velmoran
