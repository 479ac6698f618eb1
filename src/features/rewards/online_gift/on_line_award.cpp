/*
 * Shows the gift held by prizeDataOnline() and counts down to its claim. The gift is drawn once,
 * on construction; after that a one-second timer rewrites only the time and, when nothing is left
 * to wait for, the caption and the button. A press either just closes the window or sends the
 * claim, leaving flags in the shared data for the next sync to act on.
 */
#include "features/rewards/online_gift/on_line_award.h"

#include "features/rewards/daily_prize/daily_prize_view.h"
#include "features/rewards/online_gift/prize_data_online.h"
#include "shell/requests.h"
#include "ui/audio_manager.h"
#include "ui/widgets.h"

namespace velmoran {

OnLineAward::OnLineAward() : QWindow(strings::online_title, kSize) {
    publishAs(inst);
    setEnableTouch(true, true);
    const PrizeDataOnline& gift = prizeDataOnline();
    add<QLabel>(strings::online_award2, plain(18, COLOR_YELLOW).shadowed()).at(w() / 2, inner(ANCHOR_TOPCENTER).y - 24);
    auto& shelf = add<QWidget>(Size{contentWidth(), 140}).at(w() / 2, h() / 2 + 10);
    showDailyPrize(shelf, {.kind = gift.prizeType,
                           .amount = gift.prizeCount,
                           .item = gift.item,
                           .fate = gift.fate,
                           .companion = gift.companion,
                           .showsStamina = true,
                           .plated = false});
    const float timeY = 120;
    caption_ = add<QLabel>(strings::online_time, plain(18).shadowed()).at(w() / 2 - 10, timeY, ANCHOR_RIGHTCENTER);
    time_ = add<QLabel>("", plain(18, COLOR_GREEN).shadowed()).at(w() / 2 - 10, timeY, ANCHOR_LEFTCENTER);
    button_ = add<QButtonGreen>("稍后再来").at(w() / 2, 68);
    button_->onClicked = [this] { press(); };
    // The first call fills the empty time label at once, without waiting a second for the timer; a
    // gift already due needs no timer at all.
    showTime();
    if (gift.remaining() > 0) entry = scheduleFunc([this](Seconds) { showTime(); }, 1);
}

void OnLineAward::showTime() {
    const int left = prizeDataOnline().remaining();
    if (left > 0) {
        time_->setString(strings::sys_time(left / 60, left % 60));
        return;
    }
    entry.stop();
    caption_->setVisible(false);
    time_->setString(strings::online_award);
    time_->setAnchor(ANCHOR_CENTER);
    time_->setPos(w() / 2, time_->y());
    button_->setTitle("领 取");
}

void OnLineAward::press() {
    PrizeDataOnline& gift = prizeDataOnline();
    // Both a countdown still running and -1, none left, end here without a request.
    if (gift.remaining() != 0) return popClose();
    gift.isGetPrize = true;
    gift.isClick = true;
    send(USER_PrizeEverydayGetRequest{});
    AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
    popClose();
    Dialog::openWaiting(strings::sys_pleaseWaiting);
}

}  // namespace velmoran
