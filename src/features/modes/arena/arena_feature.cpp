/*
 * Connects the arena's replies to its record and its screen. A list is loaded into doushenData()
 * before the screen's init runs. The reply to a challenge starts the fight, and a cool-down
 * cleared with success sends that challenge itself. Handlers that need the screen look up
 * DoushenTemple::inst when the reply comes, since the player may have left by then.
 */
#include "features/modes/arena/doushen_temple.h"
#include "model/battle_context.h"
#include "shell/fights.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/widgets/shortage.h"
#include "ui/dialog.h"
#include "ui/list_item.h"

// The arena scene, its list, the challenge with the cool-down that it may clear first, and the top list.
namespace velmoran {

// Declared outside the unnamed namespace, where it would name a separate function local to this
// file.
void addArenaResult(FightEndings& endings);

namespace {

void takeList(const BATTLE_RankListArenaResponse& reply) {
    doushenData().load(reply);
    Dialog::close();
    if (DoushenTemple* arena = DoushenTemple::inst.get()) arena->init();
}

void clearedCoolDown(const BATTLE_ClearArenaCDResponse& reply, const Sent<BATTLE_ClearArenaCDRequest>& sent) {
    // The premium spent is told whatever the answer.
    reportUses(sent);
    // Any result but 0 ends here, so no challenge follows.
    if (reply.result != 0) return Dialog::showTianbi();
    DoushenTemple* arena = DoushenTemple::inst.get();
    if (!arena) return;
    // The chosen opponent is asked of the screen, so without a screen no challenge goes out. The
    // id is read before onClose.
    send(BATTLE_RankListChallengeRequest{arena->selectRoleId()});
    arena->onClose();
}

/// The challenge is played as the replay of the fight that the server has computed.
void requestBattleFromArena(int32_t battleId) {
    startFight({.requestBattleType = BattleRequestType::TYPE_AREA,
                .battleResultType = BattleResultType::Arena,
                .returnFunctionId = FUNCTION_DOUSHENDIAN},
               BATTLE_RankListReplayRequest{battleId});
}

}  // namespace

void addArena(Shell& shell) {
    shell.routes.add<route::Arena>([] { return make<DoushenTemple>(); });
    shell.replies.answer<BATTLE_RankListArenaRequest, BATTLE_RankListArenaResponse>(takeList);
    shell.replies.answer<BATTLE_RankListChallengeRequest, BATTLE_RankListChallengeResponse>(
        [](const BATTLE_RankListChallengeResponse& reply) { requestBattleFromArena(reply.battleId); });
    shell.replies.answer<BATTLE_ClearArenaCDRequest, BATTLE_ClearArenaCDResponse>(clearedCoolDown);
    shell.replies.answer<BATTLE_RankListTopTenRequest, BATTLE_RankListTopTenResponse>(
        [](const BATTLE_RankListTopTenResponse& reply) {
            // The levels are stored even when the screen has gone, and before the list is shown,
            // so that they are already there for it.
            doushenData().learnVipLevels(reply);
            if (DoushenTemple* arena = DoushenTemple::inst.get()) arena->showDoushenList(reply);
            Dialog::close();
        });
    addArenaResult(shell.endings);

    // Wraps a control so that its anchor gives null until hasShow() is true. WIDGET_ID_51 does
    // without the wrapper and leaves the answer to firstListRow.
    const auto shown = [](auto control) {
        return [control](DoushenTemple& arena) -> QWidget* { return arena.hasShow() ? control(arena) : nullptr; };
    };
    shell.anchors.add(WIDGET_ID_48, DoushenTemple::inst, shown([](DoushenTemple& a) { return a.guideItem.get(); }));
    shell.anchors.add(WIDGET_ID_18, DoushenTemple::inst,
                      shown([](DoushenTemple& a) -> QWidget* { return a.guideBtn.get(); }));
    shell.anchors.add(WIDGET_ID_49, DoushenTemple::inst,
                      shown([](DoushenTemple& a) -> QWidget* { return a.rankBtn.get(); }));
    shell.anchors.add(WIDGET_ID_51, DoushenTemple::inst, [](DoushenTemple& arena) { return arena.firstListRow(); });
}

}  // namespace velmoran
