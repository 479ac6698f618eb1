#include "features/social/chat/duel.h"

#include "content/strings.h"
#include "features/social/chat/chatting_layer.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "protocol/chat.h"
#include "shell/fights.h"
#include "shell/shell.h"
#include "shell/widgets/shortage.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr int64_t kMillisecondsAMinute = 60'000;

BattleContext chatDuel() {
    return {.requestBattleType = BattleRequestType::TYPE_AREA,
            .battleResultType = BattleResultType::ChatDuel,
            .returnFunctionId = FUNCTION_CHAT};
}

bool canPay(int32_t cost) {
    return cost <= player().currency;
}

/// The price is told once the fight has begun, so that a duel that the server refuses tells of nothing spent.
void payAndFight(int32_t opponent, int32_t cost) {
    startFight(chatDuel(), BATTLE_PKIosRequest{opponent, 1},
               {spent(cost, currency::kTianbi, "聊天室切磋", "固定价格")});
}

void offerPricedDuel(const BATTLE_PKIosResponse& reply) {
    Dialog::close();
    const ChattingLayer* window = ChattingLayer::inst.get();
    if (!window || battleContext().battleResultType == BattleResultType::ChatDuel) return;
    if (reply.state == BATTLE_PKIosResponse::Muted) return Dialog::openErrorMessage("对方正在禁言中，请稍后再揍。");
    if (!canPay(reply.cost)) return Dialog::showTianbi();
    const int32_t opponent = window->willPKInfoId;
    Dialog::openConfirm(strings::chat_pkTip(reply.cost, strings::chat_pkMinutes(reply.timeMs / kMillisecondsAMinute)),
                        [opponent, cost = reply.cost] { payAndFight(opponent, cost); });
}

void offerDuel(const BATTLE_PKCostResponse& reply) {
    // It may answer the price query too, whose wait would otherwise end only in its time-out.
    Dialog::close();
    const ChattingLayer* window = ChattingLayer::inst.get();
    if (!window) return;
    if (!canPay(reply.cost)) return Dialog::showTianbi();
    const int32_t opponent = window->willPKInfoId;
    Dialog::openConfirm(strings::chat_pkTip(reply.cost, window->willPKName),
                        [opponent] { startFight(chatDuel(), BATTLE_PKRequest{opponent}); });
}

}  // namespace

void requestDuelPrice(int32_t playerId) {
    Dialog::openWaiting(strings::sys_pleaseWaiting);
    sendRequest(BATTLE_PKIosRequest{playerId, 0});
}

void addDuelReplies(Shell& shell) {
    // A duel has no result of its own: won or lost, it ends at the hub.
    shell.endings.add(BattleResultType::ChatDuel,
                      {.insteadOfPage = [](const ResultPage&) { switchToSceneById(SCENE_ID_HOME); }});
    shell.replies.on<BATTLE_PKIosResponse>(offerPricedDuel);
    shell.replies.on<BATTLE_PKCostResponse>(offerDuel);
}

}  // namespace velmoran
