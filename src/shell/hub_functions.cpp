/*
 * Decides which hub functions may be used, leads to the stage map and sells stamina. The chapter
 * opening that is due is state kept between calls: login and each newly opened stage write it, and
 * the way to the map reads and clears it. Buying stamina goes from a confirmation to a request,
 * and what was spent is reported only when the server's reply comes back with that request.
 */
#include "shell/hub_functions.h"

#include <algorithm>

#include "content/strings.h"
#include "engine/object.h"
#include "model/common_data.h"
#include "model/game_function.h"
#include "model/map_open_stage.h"
#include "model/player.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "protocol/trade.h"
#include "shell/replies.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/widgets/shortage.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr FunctionId kAlwaysOpen[] = {
    FUNCTION_JINGCAIHUODONG, FUNCTION_TIANJIEHUODONG, FUNCTION_LIANXUDENGLU,  FUNCTION_MEIRIQIANDAO,
    FUNCTION_ZAIXIANJIANGLI, FUNCTION_TASK,           FUNCTION_MESSAGE,       FUNCTION_DAILYTASK,
    FUNCTION_XUANSHANG,      FUNCTION_CHAT,           FUNCTION_FIRSTCHONGZHI, FUNCTION_MYSTERY_SHOP,
    FUNCTION_VIPGIFT,
};

// A stage or progress that cannot be found counts as nothing left to win, so no chapter opening is
// shown for it.
bool isStillToWin(PackedProgress fight) {
    const StageItems* stage = player().stageInfo.findInstance(fight);
    const StageProgress* progress = stage ? stage->getProgress(getProgressId(fight)) : nullptr;
    return progress && !progress->passed;
}

/// The fight whose chapter opening is due, 0 for none. It follows the login and each stage that opens
/// (`followChapterOpenings`), and the way to the map spends it.
struct DueChapterOpening {
    PackedProgress fight = 0;
};

DueChapterOpening& dueOpening() {
    return roleState<DueChapterOpening>();
}

const std::string kBuyingStamina = "购买体力";

void restoreStamina(int32_t cost) {
    // The balance is checked when the player confirms, not when the dialog opens, as it may have
    // changed between the two.
    if (player().currency < cost) return Dialog::showTianbi();
    send(TRADE_PhsicalPowerRequest{}, {spent(cost, currency::kTianbi, kBuyingStamina)});
}

/// What a higher VIP level would allow, or nothing.
std::string vipOffer() {
    const VIPLevelInfo* next = vipTables().getNextVipInfo(VIP_ID_PHYSICAL_POWER_BUY);
    // The text stays empty when no further level is listed or the listed one is not above the
    // player's own, so the caller can append it without a test.
    if (!next || next->vipLevel <= player().vipLevel) return {};
    return isTencentVersion() ? strings::tips_buyPowerVip1(next->vipLevel, next->payCount)
                              : strings::tips_buyPowerVip2(next->vipLevel, next->payCount);
}

}  // namespace

bool isHomeFunctionOpened(FunctionId id) {
    // This id has no state of its own here: it is open exactly when the other one is.
    if (id == FUNCTION_ZHUANGBEI) id = FUNCTION_RENWU;
    return std::ranges::count(kAlwaysOpen, id) > 0 || gameFunction().isFunctionOpened(id);
}

void showOpenCondition(FunctionId id) {
    const std::string condition = gameFunction().getOpenConditionString(id);
    condition.empty() ? showNotOpenYet() : Dialog::openErrorMessage(condition);
}

void followChapterOpenings(QObject& owner) {
    owner.listen(signals().loggedIn, [] { dueOpening().fight = player().stageIntroId; });
    owner.listen(signals().stageOpened, [](PackedProgress fight) { dueOpening().fight = fight; });
}

PackedProgress dueChapterOpening() {
    return dueOpening().fight;
}

void gotoXiajie(route::StageMap map) {
    const PackedProgress intro = dueOpening().fight;
    // A stage named by the route wins over the one kept for the map. If the result is kNoProgress,
    // the comparison below uses the player's open progress instead, so an opening due for that
    // stage still matches.
    const PackedProgress asked = map.openStage.value_or(mapOpenStage().stage);
    if (intro != 0 && intro == (asked == kNoProgress ? player().openProgress : asked)) {
        // Cleared before the test below, so an opening whose stage has already been won is used up
        // too, and the map opens at once. An opening due for another stage than the one asked
        // stays due.
        dueOpening().fight = 0;
        if (isStillToWin(intro)) {
            open(route::OpenChapter{intro});
            return;
        }
    }
    open(map);
}

void buyPowerRequest() {
    const VIPInfo counter = vipTables().countersOf(VIP_ID_PHYSICAL_POWER_BUY);
    // The free count of this second counter serves as the amount of stamina named in the texts,
    // not as a number of tries.
    const int32_t amount = vipTables().countersOf(VIP_ID_POWER_BUY).freeCount;
    if (counter.freeCount > 0) {
        Dialog::openConfirm(strings::tips_buyPower2(amount, counter.freeCount) + strings::tips_buyPower1,
                            [] { send(TRADE_PhsicalPowerRequest{}); });
    } else if (counter.payCount > 0) {
        const std::string price = strings::tips_buyPower3(counter.payCost, amount);
        // With stamina left the price comes first; at zero the text starts with a different
        // sentence and ends with the price.
        const std::string text = player().physicalPower > 0 ? price + strings::tips_buyPower1
                                                            : strings::tips_buyPower4 + strings::tips_buyPower1 + price;
        // The cost is captured now, so the amount checked and reported is the one the player was
        // shown.
        Dialog::openConfirm(text, [cost = counter.payCost] { restoreStamina(cost); });
    } else {
        Dialog::openVIPConfirm(strings::tips_buyPower5 + vipOffer());
    }
}

void addTradeReplies(Replies& replies) {
    replies.on<TRADE_NotEnoughCurrency>([](TRADE_NotEnoughCurrency) { Dialog::showTianbi(); });
    replies.answer<TRADE_PhsicalPowerRequest, TRADE_PhsicalPowerResponse>(
        [](const TRADE_PhsicalPowerResponse&, const auto& sent) { reportUses(sent); });
}

}  // namespace velmoran
