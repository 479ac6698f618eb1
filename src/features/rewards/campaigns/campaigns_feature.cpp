#include "features/rewards/campaigns/fantastic_active.h"
#include "features/rewards/campaigns/lottery_wheel.h"
#include "model/badges.h"
#include "model/signals.h"
#include "protocol/lottery.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeList(Campaign_ListResponse reply) {
    CampaignData& data = campaignData();
    data.takeList(std::move(reply.entries));
    // The hub shows the claims and a new server's event from the first list on, whether the window is up or not.
    Badges& marks = badges();
    marks.campaignClaims = data.claimableCount();
    marks.newcomerCampaign = std::ranges::any_of(data.fantasticActive, [](const ActivityMainData& entry) {
        return entry.activityType == ActivityMainData::kNewServerType;
    });
    signals().badges.emit();
    if (FantasticActive* window = FantasticActive::inst.get()) window->refresh();
}

void takePage(const Campaign_OpenUIResponse& reply) {
    ActivityJoinData page;
    page.loadPrizeInfo(reply);
    campaignData().prizeData = std::move(page);
    FantasticActive* window = FantasticActive::inst.get();
    if (!window) return Dialog::close();
    // The page that follows a claim changes nothing that the claim's reply has not.
    if (std::exchange(window->isRef, false)) return;
    window->showPage();
}

void takeExchanges(const Campaign_OpenExchangeUIResponse& reply) {
    ActivityJoinData page;
    page.loadPrizeInfoExchange(reply);
    campaignData().prizeDataExchange = std::move(page);
    if (FantasticActive* window = FantasticActive::inst.get()) window->loadExchange();
    Dialog::close();
}

void takeAward(const Campaign_AwardResponse& reply) {
    if (reply.result == Campaign_AwardResponse::kGranted) {
        Dialog::openErrorMessage("领取成功");
        AudioManager::playEffect(Resource::RES_SOUND_GETSOME_THING);
    } else if (reply.result == Campaign_AwardResponse::kRefused) {
        Dialog::openErrorMessage("领取失败");
    }
    if (FantasticActive* window = FantasticActive::inst.get()) {
        window->isRef = true;
        isUp<route::Rankings>() ? window->refresh() : window->refreshLevelExchange(reply.state, reply.times);
    }
    Dialog::close();
}

void takeExchange(const Campaign_ExchangeResponse& reply) {
    if (reply.result == 0) Dialog::openErrorMessage("兑换成功");
    if (reply.result == 1) Dialog::openErrorMessage("兑换失败");
    Dialog::close();
}

void takeGiftCode(const Campaign_SerialAwardResponse& reply) {
    if (reply.result == Campaign_SerialAwardResponse::kGranted) {
        Dialog::openErrorMessage("恭喜您，领取成功。请点击主界面左侧消息按钮领取奖励~");
    }
    Dialog::close();
}

void takeWheel(SLOT_ItemsResponse reply, const Sent<SLOT_ItemsRequest>& asked) {
    CampaignData& data = campaignData();
    data.lotteryCode = reply.code;
    data.lotterymsg = std::move(reply.message);
    data.lotteryprize = reply.price;
    if (reply.count > 0) data.lotteryData.clear();
    for (SLOT_ItemsResponse::Entry& entry : reply.entries) {
        // A list of no count adds to the one before; the wheel shows the first sixteen, and no more are kept.
        if (entry.item && data.lotteryData.size() < size_t(lottery::kCells)) {
            data.lotteryData.push_back(std::move(*entry.item));
        }
    }
    FantasticActive* window = FantasticActive::inst.get();
    if (!window) return;
    if (window->hasWheel()) return window->refreshLottery();
    // A late answer builds the wheel only while the tab that asked for it is still focused: under another tab its
    // draws would carry the id of the event then open.
    const ActivityMainData* focused = FantasticActive::loadDataMain(window->currActId);
    if (asked && focused && focused->id == asked->request.campaignId) window->activeLottery();
}

void takeStop(const SLOT_StopResponse& reply) {
    if (FantasticActive* window = FantasticActive::inst.get()) window->stopAt(reply.code, reply.cell);
    Dialog::close();
}

}  // namespace

void addCampaigns(Shell& shell) {
    // No window is found live here: an open one covers the hub's icon, and no link leads to it.
    shell.routes.add<route::Campaigns>([] { return make<FantasticActive>(); });
    shell.replies.on<Campaign_ListResponse>(takeList);
    shell.replies.answer<Campaign_OpenUIRequest, Campaign_OpenUIResponse>(takePage);
    shell.replies.on<Campaign_OpenExchangeUIResponse>(takeExchanges);
    shell.replies.answer<Campaign_AwardRequest, Campaign_AwardResponse>(takeAward);
    shell.replies.answer<Campaign_ExchangeRequest, Campaign_ExchangeResponse>(takeExchange);
    shell.replies.answer<Campaign_SerialAwardRequest, Campaign_SerialAwardResponse>(takeGiftCode);
    shell.replies.answer<SLOT_ItemsRequest, SLOT_ItemsResponse>(takeWheel);
    shell.replies.answer<SLOT_StartRequest, SLOT_StopResponse>(takeStop);
    shell.replies.on<SLOT_MessageResponse>([](const SLOT_MessageResponse&) { Dialog::close(); });
    shell.replies.on<SLOT_CloseResponse>([](const SLOT_CloseResponse&) { Dialog::close(); });
}

}  // namespace velmoran
