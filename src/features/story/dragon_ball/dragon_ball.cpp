/*
 * Shows the experience stored while the player was away and lets the player claim it. The
 * constructor takes the capacity from the VIP tables once, picks the normal or the divine look by
 * it, and lays out the right column from top to bottom. refreshDragonBall then fills in all that
 * depends on the player's stored time and experience, and can be called again when those figures
 * change. A claim only sends a request; getExpFinish is a separate static step that reports the
 * amount.
 */
#include "features/story/dragon_ball/dragon_ball.h"

#include "features/story/dragon_ball/kettle_view.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "protocol/user_dragon_ball.h"
#include "shell/requests.h"
#include "ui/dialog.h"
#include "ui/image_number.h"
#include "ui/line.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kRightColumn = 0.58f;
// Used both to shrink the number and to find where its drawn width ends, so the multiplier beside
// it stays in place only while both uses share this value.
constexpr float kDigitScale = 0.5f;

}  // namespace

// The result is always at least 1, which lets refreshDragonBall divide by it without a check.
int32_t kettleMinutes() {
    const VIPLevelInfo* privilege = vipTables().getNowVipInfo(VIP_ID_DRAGON_BALL_TOTAL);
    // A kettle that holds nothing would fill to a fraction over 0.
    return privilege && privilege->payCount > 0 ? privilege->payCount : 1;
}

DragonBall::DragonBall() : QWindow(strings::dragon_title, kSize) {
    publishAs(inst);
    setEnableTouch(true, true);
    totalTime_ = kettleMinutes();
    const bool divine = totalTime_ >= kDivineMinutes;
    const Point middleLeft{w() / 3 - 50, h() / 2};
    add<QImage>(divine ? Resource::RES_DRAGON_TITLE_GOD : Resource::RES_DRAGON_TITLE_NORMAL)
        .at(middleLeft.x, inner(ANCHOR_TOPCENTER).y - 4, ANCHOR_TOPCENTER);
    kettle_ = add<KettleView>(divine ? KettleView::TYPE_SPECIAL : KettleView::TYPE_NORMAL)
                  .at(middleLeft.x, middleLeft.y - 30, ANCHOR_CENTER);

    const float left = w() * kRightColumn - 40;
    // A running height: each "y -= n" inside at() first moves down and then places the item there,
    // so the order of these statements is the order on screen.
    float y = inner(ANCHOR_TOPCENTER).y - 20;
    add<QLabel>(divine ? "神龙珠" : "龙珠", heading(26, COLOR_YELLOW).outlined()).at(left, y, ANCHOR_LEFTCENTER);
    add<QLine>(w() - left - 30).at(left, y -= 24, ANCHOR_LEFTCENTER);
    add<QLabel>(strings::dragon_presentDeltaTime(totalTime_ / 60), plain(18)).at(left, y -= 28, ANCHOR_LEFTCENTER);
    expTime_ = add<QLabel>("", plain(18)).at(left, y -= 30, ANCHOR_LEFTCENTER);
    add<QLabel>(strings::dragon_experienceCouldGet, plain(18, COLOR_YELLOW)).at(left, y -= 34, ANCHOR_LEFTCENTER);
    numbers_ = add<QImageNumber>(Resource::RES_BIG_RED, "0").scale(kDigitScale).at(left, y -= 36, ANCHOR_LEFTCENTER);
    addExp_ = add<QLabel>("", plain(20, COLOR_GREEN).outlined()).at(left, y, ANCHOR_LEFTCENTER);
    const int vip = player().vipLevel;
    // Levels 0 to 3 are shown the hint for VIP 4, levels 4 and 5 the one for VIP 6, and from 6 on
    // there is none.
    if (vip < 6) {
        add<QLabel>(vip < 4 ? strings::dragon_VIP4 : strings::dragon_VIP6, plain(18, COLOR_YELLOW))
            .at(left, y -= 34, ANCHOR_LEFTCENTER);
    }
    addExp_->setVisible(vip >= 4);
    addExp_->setString(strings::dragon_multiple(vip >= 6 ? "2" : "1.5"));

    auto& receipt = add<QButton>(Resource::RES_LOGIN_BTN, strings::dragon_receive)
                        .at(left + (w() - left - 30) / 2, inner(ANCHOR_BOTTOMCENTER).y + 10, ANCHOR_BOTTOMCENTER);
    receipt.onClicked = [] {
        Dialog::openWaiting(strings::dragon_openWaiting);
        send(USER_DragonBallExpRequest{.vipSix = player().vipLevel >= 6});
    };
    // Comes last, because it writes through the handles set above.
    refreshDragonBall();
}

void DragonBall::refreshDragonBall() {
    const int32_t minutes = player().offlineExpTime;
    expTime_->setString(strings::dragon_deltaTime(minutes / 60, minutes % 60));
    numbers_->setNumber(std::to_string(player().offlineExp));
    // The cast keeps the fraction: 360 of 1440 minutes gives 0.25, where whole numbers would give
    // 0.
    kettle_->setPercent(double(minutes) / totalTime_);
    // On the number's own line: at the foot of the stored time it would run into that line's text.
    addExp_->setPos(numbers_->x() + numbers_->w() * kDigitScale + 10, numbers_->y());
}

void DragonBall::getExpFinish() {
    Dialog::openMessage(strings::dragon_getExpFinish(player().offlineExp));
}

}  // namespace velmoran
