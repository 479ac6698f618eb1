/*
 * Connects the VIP pages to the shell: two routes open the layers, and the handlers below take the
 * replies and syncs. The open reply and a purchase go straight to the VipIntro on screen, while
 * packs, portrait name and badge marks are stored whether it is open or not.
 */
#include "features/rewards/vip/vip_charge_data.h"
#include "features/rewards/vip/vip_go_up.h"
#include "features/rewards/vip/vip_intro.h"
#include "model/badges.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takePages(const IOS_VIP_OpenResponse& reply) {
    VipChargeData record;
    record.VIPLoad(reply);
    // The record ends with this call, so init copies the states it keeps; without a layer the
    // reply is dropped.
    if (VipIntro* layer = VipIntro::inst.get()) layer->init(record);
    Dialog::close();
}

void takePurchase(const IOS_VIP_BuyPackResponse& reply) {
    Dialog::close();
    if (VipIntro* layer = VipIntro::inst.get()) layer->refresh(reply.level);
}

void takePacks(const IOS_VIP_PackInfoSync& sync) {
    badges().setFirstShown(sync.firstShown != 0);
    vipPacks().take(sync);
}

void takeChargeInfo(const USER_SyncChargeInfoNew& sync) {
    // Stored only: refreshVip reads it when a gain reports a grown top-up total.
    vipPacks().CZUrl = sync.CZUrl;
}

void takePackStatus(const IOS_VIP_PackStatusSync& sync) {
    Badges& marks = badges();
    marks.curVipGiftState = sync.giftLevel;
    marks.openVipGiftIndex = sync.page;
}

}  // namespace

void addVipPages(Shell& shell) {
    shell.routes.add<route::VipIntro>([] { return make<VipIntro>(); });
    shell.routes.add<route::VipLevelUp>([] { pop(make<VipGoUp>(), findParent()); });
    shell.replies.answer<IOS_VIP_OpenRequest, IOS_VIP_OpenResponse>(takePages);
    shell.replies.answer<IOS_VIP_BuyPackRequest, IOS_VIP_BuyPackResponse>(takePurchase);
    shell.replies.on<IOS_VIP_PackInfoSync>(takePacks);
    shell.replies.on<IOS_VIP_PackStatusSync>(takePackStatus);
    shell.replies.on<USER_SyncChargeInfoNew>(takeChargeInfo);
}

}  // namespace velmoran
