/*
 * Connects the treasure escort to the shell: its route, the handlers of its replies, its fight
 * result and the anchors of two buttons. Most handlers store what the reply brings and then update
 * the board or the treasure dialog through their inst handles, which are tested first because
 * either screen may be gone. The guards and the robbery's outcome go through escortState() and
 * battleContext(), where the screens that follow can read them.
 */
#include "features/modes/escort/escort_data.h"
#include "features/modes/escort/escort_lists.h"
#include "features/modes/escort/sky_xun_bao.h"
#include "features/modes/escort/xun_bao.h"
#include "model/badges.h"
#include "model/battle_context.h"
#include "model/escort.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

// The treasure escort: the board of carriers, the treasure dialog with its guards, the runs and the robberies.
namespace velmoran {

// Declared outside the unnamed namespace, since inside it the name would mean a separate function
// local to this source.
void addEscortResult(FightEndings& endings);

namespace {

void takeBoard(const CHARGEDART_InitResponse& reply) {
    apply(reply);
    if (SkyXunBao* board = SkyXunBao::inst.get()) {
        // The first reply builds the board; a later one finds it standing, so the old carriers are
        // dropped before the new ones are drawn. The flag is cleared before init, so another reply
        // takes the second path.
        if (board->isFirst()) {
            board->setFirst(false);
            board->init();
        } else {
            board->dropCarriers();
            board->yunBaoRefurbish();
        }
    }
    // Stands outside the test, so the waiting dialog is closed even when the board has been left
    // meanwhile.
    Dialog::close();
}

void takeOffer(const CHARGEDART_GetChargeDartQualityResponse& reply) {
    apply(reply);
    showUI(make<XunBao>());
    Dialog::close();
}

void takeRefresh(const CHARGEDART_RefreshQualityResponse& reply, const Sent<CHARGEDART_RefreshQualityRequest>& sent) {
    // The premium is told whatever the answer.
    reportUses(sent);
    // A silent result passes "-1" to the dialog in place of the server's message.
    const std::string message = reply.result == CHARGEDART_RefreshQualityResponse::kSilent ? "-1" : reply.message;
    // Stored whether or not the dialog is open, and before the dialog is told, so the two agree
    // when it redraws.
    xunBaoData().quality = reply.quality;
    if (XunBao* dialog = XunBao::inst.get()) dialog->RefreshQuality(reply.result, reply.quality, message);
    if (SkyXunBao* board = SkyXunBao::inst.get()) board->refreshResources();
    Dialog::close();
}

void takeStart(const CHARGEDART_StartResponse& reply) {
    Dialog::showFlyString(reply.message, {0, 255, 0});
    // The reply brings no carriers to draw, so the board asks again.
    if (SkyXunBao* board = SkyXunBao::inst.get()) board->request();
}

void takeLoot(const CHARGEDART_LootResponse& reply) {
    // Just a successful robbery is reported as income, while the prize below is filled in either
    // way, with resultLoot telling the two apart.
    if (reply.result == 1) {
        TALKING_GAME::onUse(gained(reply.copper, currency::kTongbi, "天界运宝打劫",
                                   "第" + std::to_string(escortState().quality) + "挡"));
    }
    BattleContext& context = battleContext();
    // The convoy's description comes from escortState(), not from this reply, so it must have been
    // stored when the convoy was chosen.
    context.robbery = RobberyPrize{.resultLoot = reply.result == 1,
                                   .prizeMoney = reply.copper,
                                   .prizeCredit = reply.credit,
                                   .lootedcount = reply.robbedCount,
                                   .msgLoot = reply.message,
                                   .lootmsg = escortState().lootMsg};
    // The robbery's fight took its kind when it was asked: a reply that comes at any other time names no fight.
}

void takeGuards(const ChartgeDartGetProtecterListResponse& reply) {
    // Stored before EscortLists is made, so the candidates are in place when it opens. An empty
    // list gives a message instead of an empty screen.
    escortState().escortDatas = reply.candidates;
    if (reply.candidates.empty()) {
        Dialog::openErrorMessage("你的帮派太弱啦！");
    } else {
        pushUI(make<EscortLists>());
    }
    Dialog::close();
}

}  // namespace

void addEscort(Shell& shell) {
    shell.routes.add<route::Escort>([] { return make<SkyXunBao>(); });
    shell.replies.on<CHARGEDART_InitResponse>(takeBoard);
    // answer names the request along with its reply, and the handler may take the sent request as
    // a second argument, as takeRefresh does; on names the reply alone.
    shell.replies.answer<CHARGEDART_GetChargeDartQualityRequest, CHARGEDART_GetChargeDartQualityResponse>(takeOffer);
    shell.replies.answer<CHARGEDART_RefreshQualityRequest, CHARGEDART_RefreshQualityResponse>(takeRefresh);
    shell.replies.answer<CHARGEDART_StartRequest, CHARGEDART_StartResponse>(takeStart);
    shell.replies.on<CHARGEDART_LootResponse>(takeLoot);
    shell.replies.on<CHARGEDART_MsgResponse>([](const CHARGEDART_MsgResponse& reply) {
        if (SkyXunBao* board = SkyXunBao::inst.get()) board->setChatMsg(reply.lines);
    });
    shell.replies.answer<ChartgeDartGetProtecterListRequest, ChartgeDartGetProtecterListResponse>(takeGuards);
    // The empty handler accepts this reply and changes nothing.
    shell.replies.on<CHARGEDART_LeaveChargeResponse>([](const CHARGEDART_LeaveChargeResponse&) {});
    // The chat strip follows the chat's newest lines.
    shell.listen(signals().badges, [] {
        if (SkyXunBao* board = SkyXunBao::inst.get()) board->refreshChatInfo();
    });

    addEscortResult(shell.endings);

    // The anchor holds the handle and a way to reach the button, not the button itself, so it is
    // looked up on the board that is open at the time.
    shell.anchors.add(WIDGET_ID_67, SkyXunBao::inst,
                      [](SkyXunBao& board) -> QWidget* { return board.yunBaoBtn.get(); });
    shell.anchors.add(WIDGET_ID_69, XunBao::inst, [](XunBao& dialog) -> QWidget* { return dialog.yunbaoBtn.get(); });
}

}  // namespace velmoran
