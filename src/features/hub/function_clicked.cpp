/*
 * Decides what a touch on a hub building or icon does. A closed function shows its opening
 * condition, and an open one leads to its route, either at once or after a short waiting spinner.
 * Some functions have a further condition of their own, such as a level or a charge state, which
 * is checked on the way.
 */
#include "content/strings.h"
#include "features/hub/home_layer.h"
#include "model/badges.h"
#include "model/player.h"
#include "shell/hub_functions.h"
#include "shell/routes.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

/// A closed function tells how it opens at most once in this time.
constexpr Seconds kClosedTextWindow = 1.5;
constexpr int kChatLevel = 10;
constexpr int kBountyLevel = 34;
/// The bounty board lays itself out this far to the left.
constexpr float kBountyOffset = 30;

/// Opens the route after the short waiting spinner, if the hub is still up by then.
template <class R>
void afterPause(R route) {
    // The route is captured by value because the spinner's callback runs after this call has
    // returned.
    Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [route] {
        if (HomeLayer::inst) open(route);
    });
}

void openGuild() {
    // The casts give both branches the type void, which the conditional needs when the two calls
    // return different types.
    player().guildId == 0 ? void(open(route::GuildList{})) : void(open(route::OwnGuild{}));
}

}  // namespace

void HomeLayer::functionClicked(QWidget& clicked, FunctionId id) {
    if (!isHomeFunctionOpened(id)) {
        // Each function has its own timer, so the text of one does not hold back that of another.
        // A first touch creates the entry.
        Timer& window = closedTexts_[id];
        if (!window.running()) {
            showOpenCondition(id);
            // The timer has nothing to do when it ends; what counts is whether it is running.
            window = startFunc([] {}, kClosedTextWindow, *this);
        }
        return;
    }
    openFunction(id);
    // The island's buildings are plain buttons, for which the cast gives null, so this applies
    // just to icons that can notify.
    if (auto* icon = dynamic_cast<QHomeIcon*>(&clicked)) icon->stopNotify();
}

// Does not check whether the function is open: functionClicked has done so before calling.
void HomeLayer::openFunction(FunctionId id) {
    using enum route::Enhance::Panel;
    switch (id) {
        case FUNCTION_XIAJIE: gotoXiajie({.isComeFromXiaJie = true}); break;
        case FUNCTION_DOUSHENDIAN: open(route::Arena{}); break;
        case FUNCTION_TIANBANG: afterPause(route::Rankings{.tab = 1}); break;
        case FUNCTION_MYSTERY_SHOP: open(route::MysteryShop{}); break;
        case FUNCTION_ZHENXING: open(route::Formation{}); break;
        case FUNCTION_XIANQI: afterPause(route::FateBag{}); break;
        case FUNCTION_QIANGHUA: open(route::Enhance{PANEL_ENHANCE}); break;
        case FUNCTION_RENWU: open(route::RoleInfo{}); break;
        case FUNCTION_SHILIAN: open(route::EliteMap{.isComeFromXiaJie = true}); break;
        case FUNCTION_YAOQIANSHU: open(route::MoneyTree{}); break;
        case FUNCTION_LONGZHU: open(route::DragonBall{}); break;
        case FUNCTION_FENGSHENDIAN: open(route::Recruit{}); break;
        case FUNCTION_XUANXIUGONG: open(route::FatePalace{}); break;
        case FUNCTION_PANTAOYUAN: open(route::PeachGarden{}); break;
        case FUNCTION_BANGHUI:
            // Guild membership is read when the spinner ends, not at the touch, so the route
            // matches the player's guild at that time. afterPause would need the route chosen
            // beforehand.
            Dialog::openWitingForFunc(strings::sys_pleaseWaiting, [] { inst ? openGuild() : void(); });
            break;
        case FUNCTION_HAOYOU: open(route::Friends{}); break;
        case FUNCTION_YUANSHENLIANHUA: afterPause(route::Refining{}); break;
        case FUNCTION_BAOSHIXIANGQIAN: afterPause(route::Enhance{PANEL_ENBED}); break;
        case FUNCTION_JINGCAIHUODONG: afterPause(route::Campaigns{}); break;
        case FUNCTION_FIRSTCHONGZHI:
            // Without a charge state to show, the touch does nothing.
            if (badges().chargeStateForHome) open(route::FirstRecharge{});
            break;
        case FUNCTION_TIANJIEHUODONG: afterPause(route::SkyActivities{}); break;
        case FUNCTION_LIANXUDENGLU: afterPause(route::SevenLogin{}); break;
        case FUNCTION_MEIRIQIANDAO: afterPause(route::SignIn{}); break;
        case FUNCTION_ZAIXIANJIANGLI: open(route::OnlineGift{}); break;
        case FUNCTION_TASK: open(route::Tasks{}); break;
        case FUNCTION_DAILYTASK: open(route::DailyTasks{}); break;
        case FUNCTION_XUANSHANG:
            // Level 33 is refused with a message and 34 goes on to the board.
            if (player().level < kBountyLevel) return Dialog::openErrorMessage("34级开放悬赏任务功能，加油升级吧");
            // The board is moved just when open returns one.
            if (Node* board = open(route::Bounties{})) board->moveBy({kBountyOffset, 0});
            break;
        case FUNCTION_MESSAGE: open(route::Messages{}); break;
        case FUNCTION_CHAT: openChat(); break;
        case FUNCTION_VIPGIFT: open(route::VipIntro{}); break;
        // No building or icon of the hub carries another function.
        default: break;
    }
}

void HomeLayer::openChat() {
    // Checked before the spinner, so a player below level 10 gets the message at once.
    if (player().level < kChatLevel) return Dialog::openErrorMessage("10级开放聊天功能，加油升级吧");
    afterPause(route::Chat{});
}

}  // namespace velmoran
