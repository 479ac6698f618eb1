#include "features/rewards/first_recharge/first_flush.h"
#include "features/rewards/vip/vip_charge_data.h"
#include "model/badges.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeGifts(const IOS_CHARGE_FirstChargeOpenResponse& reply) {
    std::vector<Prize> gifts;
    for (const PrizeGroup<int16_t>& blob : reply.gifts) {
        VipChargeData gift;
        gift.firstLoad(blob);
        if (gift.gameItem) gifts.push_back(std::move(*gift.gameItem));
    }
    if (FirstFlush* panel = FirstFlush::inst.get()) {
        panel->init(std::move(gifts), reply.state == IOS_CHARGE_FirstChargeOpenResponse::kClaimable, reply.picture);
    }
    Dialog::close();
}

void takeClaim(const IOS_CHARGE_GetFirstChargeAwardResponse& reply) {
    // The claim's own waiting dialog closes with its answer, whatever it says.
    Dialog::close();
    if (reply.state != IOS_CHARGE_GetFirstChargeAwardResponse::kGranted) return;
    badges().setFirstShown(true);
    if (FirstFlush* panel = FirstFlush::inst.get()) {
        panel->removeFromParent();
        signals().badges.emit();
    }
}

void takeOffer(const IOS_Fir_Pay& push) {
    badges().chargeStateForHome = push.state == IOS_Fir_Pay::kOffered;
    // Only a withdrawn offer takes the hub's icon away at once; any other state shows at its next rebuild.
    if (push.state == IOS_Fir_Pay::kWithdrawn) signals().badges.emit();
}

}  // namespace

void addFirstRecharge(Shell& shell) {
    shell.routes.add<route::FirstRecharge>([] { return make<FirstFlush>(); });
    shell.replies.answer<IOS_CHARGE_FirstChargeOpenRequest, IOS_CHARGE_FirstChargeOpenResponse>(takeGifts);
    shell.replies.answer<IOS_CHARGE_GetFirstChargeAwardRequest, IOS_CHARGE_GetFirstChargeAwardResponse>(takeClaim);
    shell.replies.on<IOS_Fir_Pay>(takeOffer);
}

}  // namespace velmoran
