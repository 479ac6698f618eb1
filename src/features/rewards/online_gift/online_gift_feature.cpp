/*
 * Connects the online gift to the shell: its route builds the window, a sync refreshes the shared
 * gift, and the claim's answer ends the wait.
 */
#include "features/rewards/online_gift/on_line_award.h"
#include "features/rewards/online_gift/prize_data_online.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeGift(const USER_SyncPrizeEveryday& sync) {
    PrizeDataOnline& gift = prizeDataOnline();
    gift.load(sync);
    if (gift.noneLeft()) {
        // No window reopens after the last gift, so no claim is left waiting either.
        if (std::exchange(gift.isClick, false)) Dialog::close();
        return;
    }
    // Away from Home the flag stays set, so a later sync that brings a gift while Home is up still
    // opens the window.
    if (gift.isClick && isUp<route::Home>()) {
        gift.isClick = false;
        Dialog::close();
        open(route::OnlineGift{});
    }
}

}  // namespace

void addOnlineGift(Shell& shell) {
    shell.routes.add<route::OnlineGift>([] { return make<OnLineAward>(); });
    shell.replies.on<USER_SyncPrizeEveryday>(takeGift);
    shell.replies.answer<USER_PrizeEverydayGetRequest, USER_PrizeEverydayGetResponse>(
        [](const USER_PrizeEverydayGetResponse&) { Dialog::close(); });
}

}  // namespace velmoran
